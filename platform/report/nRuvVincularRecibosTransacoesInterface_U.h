#pragma once
// What the receipt-linking process asks of its form, declared once for both
// libraries: before it links the current receipt and registry rows, the form
// makes the rows the person focused the current ones.
namespace report {

class IVincularRecibosTransacoesInterface {
 public:
  static constexpr const char* kIdentificador = "{F5760796-5943-452C-BCA0-7B40DD963C37}";
  virtual ~IVincularRecibosTransacoesInterface() = default;
  // The current row of "DadosEsquerda" becomes the row focused in the left
  // grid, that of "DadosDireita" the row focused in the right grid.
  virtual void SincronizarRegistrosFocados() = 0;
};

}  // namespace report
