// Another station on a data folder: its user presses "Actualizar Ops" in the service-order list,
// and what the program told them is written on the standard output. It ends with 0 once they have
// answered it and left the list.
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "orders_billing/service_orders.h"
#include "platform/dictionary/globals.h"
#include "tests/support/operator.h"

using namespace dialisis;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "Uso: orders-station CARPETA CENTRO\n";
    return 2;
  }
  std::filesystem::current_path(argv[1]);
  GLO.PathArchivos = argv[1];
  GLO.Cuenta = std::stoi(argv[2]);
  try {
    Operator user;
    user.open(PAMIOPSAUT).press("Actualizar Ops");
    const std::string told = user.message();
    std::cout << told << std::endl;
    if (!told.empty()) user.dismiss(told);
    user.press("Salir");
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
  }
  return 0;
}
