#pragma once
// The reinstatement of a dismissed contract (FUNCCONTRREINTEGRACAO, one row
// per contract): by a court decision, an amnesty law or the other legal forms
// of return. Saving a new reinstatement parks the contract's terminations in
// the copy tables (suffix REINT) and deletes each through a private
// termination module in its reinstatement mode, so that its effects on the
// contract, periods, provisions and leaves go while the FGTS debts stay;
// deleting the reinstatement inserts them again through the module and puts
// their items back. Both run inside the save's apply: a failure anywhere
// leaves everything as it was. Saving a reinstatement (new or changed)
// records its eSocial event, the S-2298, in the same apply.
#include <memory>
#include <optional>
#include <string>

#include "platform/framework/modules/nFatosClasse_U.h"
#include "corvane/registries/company/nRuvDMDaEmpresa_U.h"

namespace bookkeeping {
class TneSocialLabelStatus;
}  // namespace bookkeeping

namespace corvane {

inline constexpr const char* kClasseFuncContrReintegracao = "TnRuvDMFuncContrReintegracao";
inline constexpr const char* kCaptionReintegracao = "Reintegração";
inline constexpr const char* kEventoReintegracaoESocial = "S-2298";
// The private termination modules of a reinstatement.
inline constexpr const char* kSufixoRescisaoReintegracao = "Reintegracao";
// The accumulated-income registration, opened by name for a reinstatement
// with payment in court (absent until its subsystem is there).
inline constexpr const char* kClasseRendRecebAcum = "TnRuvDMRendRecebAcum";
inline constexpr const char* kSufixoRendRecebAcum = "RendRecebAcum";

inline constexpr const char* kMsgNaoDemitido = "O funcionário não está Demitido!";
inline constexpr const char* kMsgRetornoAntesDemissao = "A Data de Retorno não pode ser inferior a Data de Demissão!";
inline constexpr const char* kMsgEfeitoDepoisRetorno = "A Data dos Efeitos não pode ser superior a Data de Retorno!";
inline constexpr const char* kMsgNumeroProcessoInvalido = "O Número do Processo é inválido!";
inline constexpr const char* kMsgLeiAnistia = "O número da Lei da Anistia deve possuir de 5 a 13 caracteres. Revise.";
inline constexpr const char* kMsgEfeitoAntesRescisao =
    "Data de Efeito deve ser igual ou anterior a Data de Retorno e posterior a Data da Rescisão.";
inline constexpr const char* kMsgTipoReintegracaoNatJur =
    "O Tipo de reintegração é inválido para a natureza jurídica dessa empresa!";
inline constexpr const char* kMsgErroInserirReintegracao = "Ocorreu o seguinte erro ao inserir os dados: ";
inline constexpr const char* kMsgErroExcluirReintegracao = "Ocorreu o seguinte erro ao excluir os dados: ";
inline constexpr const char* kProgressoInserindo = "Inserindo os dados...";
inline constexpr const char* kProgressoRemovendo = "Removendo os dados...";

// The named copy statements: the contract's terminations into the copy
// tables, and back. Bound by :CODIGOEMPRESA and :CODIGOFUNCCONTR; the
// restored items also by :CODIGOUSUARIO.
inline constexpr const char* kSQLInsRescisaoReint = "InsRescisaoReint";
inline constexpr const char* kSQLInsRescisaoEventoReint = "InsRescisaoEventoReint";
inline constexpr const char* kSQLInsRescisaoRateioReint = "InsRescisaoRateioReint";
inline constexpr const char* kSQLInsCalculoProfReint = "InsCalculoProfReint";
inline constexpr const char* kSQLInsRescisao = "InsRescisao";
inline constexpr const char* kSQLInsRescisaoEvento = "InsRescisaoEvento";
inline constexpr const char* kSQLInsRescisaoRateio = "InsRescisaoRateio";
inline constexpr const char* kSQLInsCalculoProf = "InsCalculoProf";

// The kinds of reinstatement the rules know (TIPOREINTEGRACAO).
inline constexpr int kReintegracaoJudicial = 1;
inline constexpr int kReintegracaoAnistia = 2;

class TnRuvDMFuncContrReintegracao : public TnDMDaEmpresa {
 public:
  TnRuvDMFuncContrReintegracao();
  ~TnRuvDMFuncContrReintegracao() override;

  void DepoisConfigurar() override;
  void DataModuleDestroy() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;
  void nClientDataSetAfterApplyUpdates() override;
  // Once the save is committed, the accumulated-income registration of a
  // reinstatement that asks for it.
  void Gravar() override;

  // Inside the running transaction 1; a failure rolls it back and is raised
  // on the contract with its cause.
  void EfetivarReintegracao(int codigoEmpresa, int codigoFuncContr, const std::string& pagamentoJuizo);
  void DesfazerReintegracao(int codigoEmpresa, int codigoFuncContr);

 private:
  enum class TnSentido { Insercao, Exclusao };
  // The base year is the registration's ANOBASE (a date); null when none.
  struct TnRendRecebAcumPendente {
    int empresa = 0, contrato = 0;
    fw::TnValor anoBase;
  };

  void ChecarDemissao(int empresa, int contrato);
  void ChecarDataEfeito();
  void ChecarPeriodoApuracao(int empresa);
  void ChecarNumeroProcesso();
  void ValidarLeiAnistia();
  void ValidarDataEfeitoAnteriorRescisao(int empresa, int contrato);
  void TipoReintegracaoValido(int empresa);
  void GravarEventoReintegracao(const fw::TnDelta& delta, fw::TnUpdateKind kind, int empresa, int contrato);

  void EfetuarTransferencia(TnSentido sentido, int empresa, int contrato);
  void CarrregarDadosRescisao(TnSentido sentido, int empresa, int contrato);
  void CarregarDeleteDMRescisao(int empresa, int contrato, int sequencia);
  void CarregarInsertDMRescisao(int empresa, int contrato, int sequencia);
  void ExcluirHistoricoRescisao(int empresa, int contrato, int sequencia);
  void EfetuarExclusao(int empresa, int contrato);
  fw::TnValor ExisteRendRecebAcum(int empresa, int contrato);
  void CarregarDMRendRecebAcum(const TnRendRecebAcumPendente& pendente);
  void RefreshDM();

  std::unique_ptr<bookkeeping::TneSocialLabelStatus> FStatusEsocial;
  std::optional<TnRendRecebAcumPendente> rendRecebAcumPendente_;
};

class TnRuvDCFuncContrReintegracao : public TnDMConsultaDaEmpresa {};

// The group of an eSocial legal nature ("2062" belongs to group 2): its first
// digit, 0 when it has none.
int PegarGrupoNatJur(const std::string& naturezaJuridica);

}  // namespace corvane
