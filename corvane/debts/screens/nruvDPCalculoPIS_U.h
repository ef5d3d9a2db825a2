#pragma once
// The PIS-on-payroll generation screen: for the companies in scope (through
// their establishment 1) it runs the PIS debt generator once per month of the
// typed range, collects the keys of the federal debts generated and offers
// their DARF. From the competence 01/2024 the DARF of code 8301 is declared
// in the DCTFWeb and no longer printed here.
#include <string>
#include <utility>
#include <vector>

#include "corvane/debts/slips/nDurnRRDebitoFederal_U.h"
#include "nGeracaoDebitoTela_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nTempoDecorrido_U.h"
#include "platform/payroll/debts/nControleImposto_U.h"
#include "platform/report/nDMPowerParam_U.h"
#include "platform/report/nRelatorioProcesso_U.h"

namespace corvane {

namespace calculopis {
inline constexpr const char* kDataInicial = "pDataInicial";
inline constexpr const char* kDataFinal = "pDataFinal";
inline constexpr const char* kCodigoImposto = "pCodigoImposto";
inline constexpr const char* kVariacaoImposto = "pVariacaoImposto";
inline constexpr const char* kCodigoGrupoProc = "CodigoGrupoProc";
inline constexpr const char* kEmpresas = "Empresas";
inline constexpr const char* kImprimirRel = "pImprimirRel";
inline constexpr const char* kHoje = "pHoje";
inline constexpr const char* kChaveDebitoFed = "pChaveDebitoFed";

inline constexpr const char* kClasseGerador = "TnRuvDPGerarDebitoPIS";
inline constexpr const char* kTitulo = "Geração PIS Folha";
inline constexpr const char* kMsgDCTFWeb =
    "Emissão da DARF para código 8301 a partir da Competência 01/2024, deve ser feita exclusivamente na DCTFWeb";
inline constexpr const char* kPerguntaPeriodoFechado =
    "ATENÇÃO!!!\r\nNão será realizado arredondamentos, período de cálculo fechado!\r\n"
    "Havendo a necessidade de arredondamentos proceder com a reabertura do Período!\r\nDeseja continuar?";
inline constexpr const char* kMsgCalculoPatronal =
    "Débitos Não Gerados!\r\nOpção pelo Cálculo Patronal a partir da competência %s \r\n"
    "A apuração dos débitos de Contribuição Previdenciária, PIS - Folha de Salários e IRRF deve ser realizada "
    "pela rotina 'Apuração dos Impostos e Contribuições'.";
// The variable of the user's context holding the keys of its last PIS run.
inline constexpr const char* kVarUltimasChaves = "gChavesDebitoFedPIS";
// The first competence whose DARF of code 8301 is no longer printed.
inline fw::TnData InicioDCTFWeb() { return fw::TnData::DeAnoMesDia(2024, 1, 1); }

// The months of a range: the first slice starts at the initial date as
// typed, each ends at its month's last day or at the final date, the next
// starts on the first day of the following month.
std::vector<std::pair<fw::TnData, fw::TnData>> FatiasMensais(fw::TnData inicial, fw::TnData final_);
}  // namespace calculopis

class TnruvDPCalculoPIS : public report::TnDMPowerParam {
 public:
  void CriarParametros() override;
  void DataModuleCreate() override;
  void Refresh() override;
  void ValidarDado() override;
  void AntesExecutareAbrirTransacao() override;
  void Executar() override;
  void DepoisExecutareFecharTransacao() override;
  void ParamChange(const report::TnpqParamItem& item) override;

  // The keys of the user's last PIS run in the inclusion-list form.
  static std::string PegarNumeroDebitoFederal();

  fw::TnData DataInicial() const { return dataInicial_; }
  fw::TnData DataFinal() const { return dataFinal_; }

 private:
  void AplicarRegraGrupo();
  void GerarFiguraFiscal();
  void HabilitarDARF();
  bool DataDCTFWeb() const;
  void PerguntarPeriodoFechado() const;
  std::vector<TnUnidadeDebito> LerEmpresas() const;
  void GerarEmpresa(report::TnDMPowerParam& gerador, const TnUnidadeDebito& u, fw::TnNoMensagem* topo, std::string& chaves);

  fw::TnData dataInicial_, dataFinal_;
  int codigoImposto_ = 0, variacaoImposto_ = 0;
  std::string codigoGrupoProc_, codigoEmpresa_, empresas_;
  payroll::TnControleImposto controleImposto_;
  fw::TnTempoDecorrido tempo_;
  bool gerou_ = false;
  report::TnActExecuteRelatorioDepoisProcesso relatorioDARF_{
      debitofederal::kRelatorio,
      {report::DoPainel(calculopis::kDataInicial), report::DoPainel(calculopis::kDataFinal), report::Constante("1"), report::Constante("1.06"),
       report::DoPainel(calculopis::kImprimirRel), report::Constante("0"), report::DoPainel(calculopis::kHoje),
       report::DoPainel(calculopis::kEmpresas), report::DoPainel(calculopis::kChaveDebitoFed)},
      {debitofederal::kDataInicial, debitofederal::kDataFinal, debitofederal::kTipoData, debitofederal::kImposto,
       debitofederal::kModelo, debitofederal::kCalculaMultaJuros, debitofederal::kDataBase,
       debitofederal::kCodigoEmpresa, debitofederal::kChaveDebitoFed}};
};

}  // namespace corvane
