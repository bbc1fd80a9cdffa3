// orvex-keys: shows the key text of every key pressed, as ORVEX reads it.

int main() {
  return 0;
}
