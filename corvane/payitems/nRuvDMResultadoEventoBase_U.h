#pragma once
// The base of the modules over a calculation's results per contract and pay
// item (CALCULOEVENTO, CALCULORATEIO): the rows the engine wrote for a
// company's period, which a person may correct or add to and an import may
// write. A row saved here stops being the engine's: it becomes typed
// (origin 2), or imported (3) while the module imports, stamped with the
// user and the moment; an empty base, reference or value is zero, and none
// of these automatic values counts as the person's change. The row's origin
// shows beside the pay item; the reference of an item that counts hours,
// kept in minutes, reads and is typed as time (payroll::TnReferenciaHoras).
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/values/nOrigemDado_U.h"
#include "platform/payroll/rules/nReferenciaHoras_U.h"

namespace corvane {

// The status text of a row's origin (fw::TextoOrigemLancamento,
// nOrigemDado_U.h).
inline constexpr const char* kStatusOrigem = "Origem";
// What a period's results are read by.
inline constexpr const char* kVerificaSelecaoResultado = "CodigoEmpresa;CodigoPerCalculo";

class TnRuvDMResultadoEventoBase : public fw::TnDMClientDataSet, public payroll::TnTextosReferenciaHoras {
 public:
  bool nClientDataSetSetText(fw::TnField& campo, std::string_view texto) override {
    return Horas().DefinirTexto(campo, texto);
  }
  std::string PegarVerificaSelecao() const override;
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetAfterPost() override;
  void nClientDataSetAfterCancel() override;

 private:
  void MarcarValoresAutomaticos();
  void MostrarOrigem();
};

// Opened on its own (without the per-contract record's suffix) a results
// module lists the rows of every contract of the period, so the contract
// shows; the twins call it too.
void MostrarContratoForaDaFicha(fw::TnDMClientDataSet& dm);

}  // namespace corvane
