#pragma once
// The termination of a contract (RESCISAO): the normal termination is
// sequence 1, its complementary terminations 2 and up. The base derives the
// notice, worked days, payment date, salary and FGTS balance as the row is
// typed; this module adds the refusals (admission, the normal termination
// before a complementary one, a later sequence before a deletion), the
// import of the contract's notice on leaving the sequence, its actions and
// the worker's admission event before the termination's own.
#include <memory>
#include <string>

#include "nRuvDmRescisaoBase_U.h"
#include "platform/bookkeeping/nESocialLabelStatus_U.h"

namespace corvane {

inline constexpr const char* kClasseRescisao = "TnRuvDMRescisao";
inline constexpr const char* kCaptionRescisao = "Rescisão Normal/Complementar";
// The save's refusals are those of the termination checks
// (kMsgDemitirNaoAdmitido, kMsgGerarNormalAntesComplementar).
inline constexpr const char* kMsgExcluirSequenciaSuperior =
    "Para excluir esta rescisão é necessário excluir a(s) recisão(ões) com sequência superior a ela.";
inline constexpr const char* kMsgCursoresRescisao =
    "Ocorreu um problema com os cursores das rescisões. Comunique imediatamente o suporte.";
inline constexpr const char* kMsgCancelarAlteracao =
    "Favor cancelar a alteração da rescisão para depois realizar a exclusão.";
inline constexpr const char* kPerguntaImportarAviso = "Importar rescisão do Aviso Prévio?";
inline constexpr const char* kSQLFuncAvisoPrevio = "FuncAvisoPrevio";
extern const char* const kTextoFuncAvisoPrevio;

// The four actions of the form ("Actions Tavirel").
inline constexpr const char* kActCalcularRescisao = "nActCalcularRescisao";
inline constexpr const char* kCaptionCalcularRescisao = "Calcular Rescisão";
inline constexpr const char* kActReprocessarDebitoFGTS = "nActReprocessarDebitoFGTSRescisao";
inline constexpr const char* kCaptionReprocessarDebitoFGTS = "Reprocessar Débito FGTS Rescisão";
inline constexpr const char* kActRateioRescisao = "nActRateioRescisao";
inline constexpr const char* kCaptionRateioRescisao = "Rateio dos Eventos da Rescisão";
inline constexpr const char* kActMovimentoRescisao = "nActMovimentoRescisao";
inline constexpr const char* kCaptionMovimentoRescisao = "Movimento";
inline constexpr const char* kClasseRescisaoRateio = "TnRuvDMRescisaoRateio";
inline constexpr const char* kClasseRescisaoMovim = "TnRuvDMRescisaoMovim";
// The tool button of the row's eSocial transaction (action "act" + name).
inline constexpr const char* kAcaoGerarTransacaoRescisao = "GerarTransacaoeSocial";
inline constexpr const char* kCaptionGerarTransacaoRescisao = "Gerar Transação eSocial";

class TnRuvDMRescisao : public TnRuvDmRescisaoBase {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa;DataResc_MAIORIGUAL;DataResc_MENORIGUAL"; }
  std::optional<std::string> CondicaoSelecao(const TnNomeSelecao& nome, const std::string& alias) override;

  void DataModuleCreate() override;
  void ValidarDado() override;
  void ConfigurarLabelColetivo() override {}
  void HabilitaAcao() override;
  void DesabilitaAcao() override;

  void nClientDataSetBeforeOpen() override;
  void nClientDataSetBeforeDelete() override;
  void nClientDataSetDefIntExit(TnField& campo) override;
  void nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) override;
  void GerarTransacaoeSocial(int codigoEmpresa) override;

 private:
  void CriarAcoes();
  void ChecarDireito(const TnAction& acao) const;
  void SequenciaSaida();
  void ImportarAvisoPrevio();
  bool CausaComMotivo11Ou99();
  TnAction* FActCalcular = nullptr;
  TnAction* FActReprocessar = nullptr;
  TnAction* FActRateio = nullptr;
  TnAction* FActMovimento = nullptr;
  // The leave and FGTS-withdrawal rows that go with the row being deleted,
  // deleted inside its apply.
  bool excluirAfastamentoSaque_ = false;

  // ---- eSocial: the status label beside TIPORESCISAO, and the row's
  // transaction action, on while the payment date is within the company's
  // phase-in of the non-periodic events.
 public:
  void DepoisConfigurar() override;
  void AtualizarAcoesModulo() override;
  void CriarStatusESocial();
  void ConfigurarAcaoeSocial();

 private:
  void GravarInicioSeFaltar(const TnOperacaoESocial& rescisao, int codigoFuncContr, const char* evento);
  std::unique_ptr<TneSocialLabelStatus> FStatusEsocial;
  TnAction* FActGerarTransacao = nullptr;
};

}  // namespace corvane

namespace nRuvDMRescisao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMRescisao_U
