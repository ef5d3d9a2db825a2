#pragma once
// The effectuation of a collective-agreement raise
// (TnRuvDPCalcDissidioEfetivacao, "Utilitário de Cálculo Dissídio -
// Efetivação"): after the provisional calculation, each company linked to
// the raise (within the panel's selection; the others are listed) gets one
// payment period of the raise (type 7, document type 3, of the
// homologation month, under its grouping period, paid on the panel's date),
// or has the one an earlier run made cleared (its entries but those users
// typed, its debts and worker rows); a linked company without grouping
// period is refused with a line and the others go on. The differences its
// differences periods (type 5) calculated become that period's variable
// entries (one per differences period, pay item, other company, cost centre
// and class type, ORIGEMDADO 1, numbered after the contract's entries
// there); the engine calculates the payment period (its entries paid, the
// IRRF withheld in the payment month, the earlier years' differences as
// accumulated income), the instalments of the raise are registered
// (TnRuvDissidioUtilPgto) with their IRRF detail, and where the company
// calculates its employer contributions for eSocial, that process runs.
//
// Every check and question comes before the first write: a debt of the
// raise's periods settled or filed stops the run; the GPS debts of the
// raise's periods are listed in a "Sim"/"Não" question ("Não" cancels the
// run) and cleared under each company's grouping period. When the
// homologation month's periodic events are closed in eSocial they are
// reopened, with a notice, before the payment period is written.
//
// The command line: `tavirel run TnRuvDPCalcDissidioEfetivacao --param
// pCodigoSindDissidio=1 --param pTipoIntegracao=3 [--answer Sim]`.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "nRuvMapsDissidio_U.h"
#include "nSelecaoDissidio_U.h"
#include "platform/report/nDMPowerParamWizard_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace fw {
class TnFraProgresso;
class TnNoMensagem;
}  // namespace fw

namespace corvane {

inline constexpr const char* kClasseCalcDissidioEfetivacao = "TnRuvDPCalcDissidioEfetivacao";
inline constexpr const char* kFuncaoDataPagamentoDissidio = "PEGARDATAPAGAMENTODISSIDIO";

inline constexpr const char* kMsgEmpresaNaoVinculadaEfetivacao =
    "Empresa selecionada não está vinculada ao díssidio, no cadastro de Empresas, Passo 4 da Etapa: "
    "\"Cadastro do Dissídio\"";
inline constexpr const char* kMsgNaoCriouPeriodo = "Não foi possível criar o período de cálculo!";
inline constexpr const char* kMsgFalhaGerarEventosVariaveis = "Falha ao Gerar Eventos Variáveis";
inline constexpr const char* kMsgNaoGravouEventosVariaveis = "Não foi possível gravar os eventos variáveis !";
inline constexpr const char* kMsgNaoProcessouPagamento = "Não foi possível processar o pagamento! \r\n";
inline constexpr const char* kMsgFalhaGravarIRRFParcelas = "Falha ao gravarIRRF do SindDissidioCalculoParcIRRF. Erro: ";
inline constexpr const char* kMsgCompetenciasReabertas = "Os períodos \r\n";
inline constexpr const char* kMsgCompetenciasReabertasFim =
    "\r\n Foram reabertos. Após gerar a rescisão complementar, \r\n deverá ser FECHADO esta competência manualmente!";
// Ours: a linked company the provisional calculation has not laid out.
inline constexpr const char* kMsgSemPeriodoAgrupadorEfetivacao =
    ": sem período de cálculo agrupador do dissídio. Execute o cálculo do rascunho do dissídio antes da efetivação.";
// Ours: the employer-contribution process is not part of this installation.
inline constexpr const char* kMsgCalculoPatronalIndisponivel =
    "O cálculo patronal do eSocial (TnRuvDPCalculoPatronaleSocial) não está disponível nesta instalação.";
inline constexpr const char* kMsgTipoIntegracaoInvalido =
    "Forma Impressão Holerite: informe Junto com o Cálculo Mensal (5) ou Separado (3).";

class TnRuvDPCalcDissidioEfetivacao : public report::TnDMPowerParam, public report::IWizardItem {
 public:
  void CriarParametros() override;
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void Executar() override;

  void SetWizardControl(report::IWizardControl* controle) override { wizard_ = controle; }
  void Show() override;
  void Hide() override {}

 private:
  void CarregarParametros();
  void CarregarDissidio();
  void AvisarEmpresasNaoVinculadas();
  void CarregarEmpresas();
  void CarregarParcelas();
  void VerificarDebitos();
  // The homologation month's closings of the companies' periodic events.
  void VerificarReabertura();
  void CriarPeriodosComplementares();
  void GravarEventosVariaveis();
  void CarregarEventosConferidos(int empresa);
  void CarregarPeriodosCalculo();
  void CalcularPeriodos();
  void ProcessarPagamento();
  void GravarIRRFParcelas();
  void CalcularPatronal();
  // The company's payment period of the raise (0 when none).
  int PegarPeriodoPagamento(int empresa) const;
  std::string ListaFuncionarios(fw::TnData inicio, fw::TnData fim, fw::TnParametros& p) const {
    return FSelecao.Contratos(inicio, fim, p, true);
  }
  void MostrarProgresso(const std::string& texto);

  report::IWizardControl* wizard_ = nullptr;
  fw::TnFraProgresso* FProgresso = nullptr;

  TnSelecaoDissidio FSelecao;  // the raise and the panel's intervals
  fw::TnData FDataPgto, FDataPgtoDiret, FCompetIni, FCompetFim, FDataHomolg, FDataAlteracaoSal;
  std::string FSinds;
  int FTipoRegraTribCompl = 1;
  int FTipoDctoCompl = 3;
  bool FPgtoDissidioNaRescisao = true;
  int FTipoIntegracao = 3;
  int FTipoApuracaoAnterior = 0;
  static constexpr int FCodigoTipoCalcCompl = 7;
  int FCodigoPerCalculoAgrupador = -1;
  int FCodigoPerCalculoIni = -1;
  std::vector<int> FcurEmpresa;
  std::set<int> FEmpresasRecusadas;  // linked companies without grouping period
  std::vector<TnMapDissidioParcela> CurSindDissidioParcela;
  std::vector<TnMapPeriodoCalculo> FCurPeriodoCalculo;
  std::set<std::pair<int, int>> FPeriodosEmpresa;  // (payment period, company)
  std::map<TRecChaveLisEv, TRecValorLisEv> FListaEventoCalculado;
  std::vector<std::pair<int, fw::TnData>> FReabrir;  // (company, competence) to reopen in eSocial
};

}  // namespace corvane

namespace nRuvDPCalcDissidioEfetivacao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPCalcDissidioEfetivacao_U
