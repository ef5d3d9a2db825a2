#pragma once
// The payslips of a calculation period (recibo de pagamento de salário, the
// "holerite"): one per contract the period calculated, from its stored
// items, bases and FGTS (FUNCPERCALCULO, CALCULOEVENTO, IMPOSTOCALCULO), in
// the layout of platform/report/nLayoutHolerite_U.h. The panel adds to the
// document's company, period, contracts and format:
//   pConsideraEmiteEnv  "Considerar Emite Envelope?": 1 only the contracts
//                       whose calculation says Emite Envelope "Sim"; 2 all;
//                       3 all but those dismissed by the period's end
//   pEnvelope           "1": two payslips per A4 sheet (the pay envelope)
//   pMensagem           a line printed on every payslip
// The 13th salary's receipts (TnRuvRRRecibo13) are the same document over a
// period of the 13th salary (types 20, 21 and 23), titled by its instalment.
#include <string>
#include <vector>

#include "platform/framework/values/nData_U.h"
#include "platform/report/nModeloRelatorio_U.h"
#include "platform/report/nRelatorioDocumento_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace corvane {

namespace holerite {
inline constexpr const char* kRelatorio = "TnRuvRRHolerite";
inline constexpr const char* kRelatorio13 = "TnRuvRRRecibo13";
inline constexpr const char* kConsideraEmiteEnv = "pConsideraEmiteEnv";
inline constexpr const char* kEnvelope = "pEnvelope";
inline constexpr const char* kMensagem = "pMensagem";
}  // namespace holerite

// What a run of the payslips asks for.
struct TnPedidoHolerite {
  int empresa = 0;
  int periodo = 0;
  std::string contratos;           // interval text; empty: all
  std::string consideraEmiteEnv = "2";
  bool envelope = false;
  std::string mensagem;
};

// Reads the period's header and writes each payslip as a page. The period
// must exist (EnParam otherwise); `somente13` refuses a period of another
// type than the 13th salary's.
class TnLeitorHolerites {
 public:
  TnLeitorHolerites(fw::TnDMConexao& conexao, TnPedidoHolerite pedido, bool somente13 = false);
  void Escrever(report::TnEscritorPaginas& escritor);
  // The pages' records, for the tests and for whoever wants them apart.
  std::vector<report::TnRegistroRelatorio> Registros();
  int TipoCalculo() const { return tipoCalculo_; }

 private:
  template <class F>
  void Percorrer(F&& pagina);

  fw::TnDMConexao& conexao_;
  TnPedidoHolerite pedido_;
  report::TnRegistroRelatorio periodo_;
  int tipoCalculo_ = 0;
  fw::TnData dataFinal_;
};

class TnRuvRRHolerite : public report::TnRelatorioDocumento {
 public:
  void CriarParametros() override;

 protected:
  std::string TituloDocumento() const override { return "Recibos de Pagamento"; }
  std::string NomeArquivoDocumento() const override;
  std::string AvisoDocumento() override;
  std::string EstiloDocumento() const override;
  void EscreverPaginas(report::TnEscritorPaginas& escritor) override;
  virtual bool Somente13() const { return false; }
  TnPedidoHolerite Pedido() const;
};

class TnRuvRRRecibo13 : public TnRuvRRHolerite {
 protected:
  std::string TituloDocumento() const override { return "Recibos de 13º Salário"; }
  std::string NomeArquivoDocumento() const override;
  bool Somente13() const override { return true; }
};

}  // namespace corvane
