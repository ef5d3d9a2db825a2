#pragma once
// The complete employee registration ("Funcionários Completo"): the one
// screen on which a new worker is typed at once. Its one row of the view
// FUNCIONARIO carries, side by side, the person (FUNCPESSOA), the new
// contract (FUNCCONTRATO), the first row of each date-effective history, the
// first acquisition period, the payment key, the parents and an intermittent
// worker's first convocation. The screen opens empty (its statement reads
// company 0, contract 0); a new registration starts with an insert, and a
// caller that knows a contract loads it for editing in the same screen.
//
// The module holds the class facts, the life cycle, the form (its buttons
// and actions), the automatic values and the web configuration; its hooks
// are the lists of the rules its collaborators hold, one unit each:
//   nCargaFuncionarioCompleto_U       loading a contract or a person, the
//                                     partner and employee copy
//   nCamposFuncionarioCompleto_U      the field configuration (enabled,
//                                     required, cleared) of the row or a field
//   nReacoesFuncionarioCompleto_U     what a field's change, exit, typed text
//                                     or button does at once, before posting
//   nPaginasFuncionarioCompleto_U     the pages, the new row's defaults, the
//                                     dataset events
//   nChecagensFuncionarioCompleto_U   the row's checks before posting
//   nPreliminarFuncionarioCompleto_U  the preliminary admission taken over,
//                                     checked and excluded
//   nGravacaoFuncionarioCompleto_U    the save in one transaction
//   nHistoricosFuncionarioCompleto_U  the first history rows by statement
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "corvane/frame/nEnumeracoes_U.h"
#include "platform/bookkeeping/nESocialLabelStatus_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/payroll/debts/nControleImposto_U.h"
#include "platform/payroll/rules/nRegrasJornada_U.h"
#include "nCamposFuncionarioCompleto_U.h"
#include "nCargaFuncionarioCompleto_U.h"
#include "nChecagensFuncionarioCompleto_U.h"
#include "nGravacaoFuncionarioCompleto_U.h"
#include "nHistoricosFuncionarioCompleto_U.h"
#include "nPaginasFuncionarioCompleto_U.h"
#include "nPreliminarFuncionarioCompleto_U.h"
#include "nReacoesFuncionarioCompleto_U.h"
#include "nRuvGravacaoContrato_U.h"

namespace corvane {

inline constexpr const char* kCaptionFuncionarioINS = "Funcionários Completo";
// The name the document-portal registration integration opens it under.
inline constexpr const char* kNomeIntegracaoCadastros = "frmnPellDPIntegrarCadastrosVanta";

// ---------------------------------------------------------------- messages: form, hooks, automatic values
inline constexpr const char* kMsgFilialNaoInformada = "Filial não foi informada.";
inline constexpr const char* kMsgCanceladoPeloUsuarioINS = "Cancelado pelo usuário";
inline constexpr const char* kMsgCPFInvalidoINS = "CPF inválido!";
// The three tool buttons of the form (actions "act" + name).
inline constexpr const char* kBotaoNovoFuncDiretor = "NovoFuncDiretor";
inline constexpr const char* kBotaoNovoFuncNormal = "NovoFuncNormal";
inline constexpr const char* kBotaoBuscaDadosRFB = "BuscaDadosRFB";
inline constexpr const char* kHintNovoFuncDiretor = "Inserir Novo Diretor";
inline constexpr const char* kHintNovoFuncNormal = "Inserir Funcionário Normal";
inline constexpr const char* kHintBuscaDadosRFB = "Busca Dados Cadastrais site RFB";

class TnRuvDMFuncionarioINS : public fw::TnDMClientDataSet {
 public:
  ~TnRuvDMFuncionarioINS() override;

  // ---- class facts
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  std::string ChavePrimaria() const override { return "CodigoEmpresa;CodigoFuncContr"; }
  int PegarTipoObjeto() const override { return 1; }
  // The statement is the facts' own: nothing of the selection is added.
  void PrepararSQL(std::string& sql, fw::TnParametros& parametros) override;

  // ---- hooks
  void DataModuleCreate() override;
  void AntesConfigurar() override;
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void nClientDataSetChange(fw::TnField& campo) override;
  // The teacher panels show for a teacher of a company calculating teachers.
  bool DetalheVisivel(const fw::TnInfoDetalhe& info) const override;
  void DepoisCriarDetalhe(fw::TnDMClientDataSet& detalhe, const fw::TnInfoDetalhe& info) override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;
  void ColetarErrosCampos(std::vector<fw::TnErroCampo>& erros) override;
  void nClientDataSetDefIntButtonClick(fw::TnField& campo) override;
  bool nClientDataSetSetText(fw::TnField& campo, std::string_view texto) override;
  // A new row starts clean of the last one's preliminary admission and copy
  // source; a cancel leaves no loaded contract behind; after a post the
  // document-portal integration's codes are frozen until the next insert.
  void nClientDataSetBeforeInsert() override;
  // A row started or shown gets the whole row's configuration again, as a
  // loaded contract does, so that both are enabled alike.
  void nClientDataSetAfterInsert() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetAfterCancel() override;
  void nClientDataSetAfterPost() override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetBeforeScroll() override;
  void ValidarDado() override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;
  void DataModuleDestroy() override;
  // Another module asked the registry to refresh the open registration.
  void Refresh() override;

  // ---- what the faces call
  // "CODIGOEMPRESA=1;CODIGOFUNCCONTR=5": loads that contract for editing;
  // true when the row now holds an existing contract.
  bool CarregarRegistro(std::string_view chave) { return carga_->CarregarRegistro(chave); }
  // The company switches the web form reads (a JSON document).
  std::string PegarJsonConfigExtra() const;
  // The form's insert: a row still pending is discarded first.
  void ExecutarInsercao();
  // A new registration numbered after the company's highest contract of the
  // director kind (contract types "04" and "08") or of the ordinary kind; a
  // company with none of that kind gets an ordinary insert.
  void NovoFuncionarioDoTipo(bool diretor);
  // The worker's name from the federal revenue's records (needs DATANASC).
  void BuscarDadosRFB();
  // The organisation chart needs the establishment first.
  void SairClassifOrgan();

  // ---- what the collaborators call
  // Display format and precision of the salary fractions.
  void ConfigurarAutoFormato(const fw::TnField* campo);
  // "Cancelado pelo usuário" in the web modes and without a form; a silent
  // abort otherwise.
  [[noreturn]] void CancelarOperacao() const;
  // Opened by the document-portal registration integration.
  bool AbertoPelaIntegracaoCadastros() const;
  // The contract code: kept, or the company's next free one when empty or
  // taken on insertion (the registration number that followed it follows).
  void AjustarCodigoContrato();
  bool ContratoJaExiste() const;
  void AtribuirProximoCodigoContrato();
  void AtribuirPessoaContrato();
  // The company of gCodigoEmpresa uses the simplified eSocial layout.
  bool EhLeiauteSimplificadoEmpresa() const;
  // The GPS tax of the contract, or that of its 13th salary.
  payroll::TnControleImposto* ControleImpostoGPS(bool decimoTerceiro) const {
    return decimoTerceiro ? controleImposto13_.get() : controleImposto_.get();
  }

  // ---- the registration's state, which the rule groups read and set
  // The preliminary admission's identifiers as it was sent, whose exclusion
  // the check found due.
  struct TnPreliminarEnviado {
    std::string cpf, matricula;
    int contrato = 0;
  };
  struct TnEstadoCadastro {
    int codigoEmpresa = 0;              // gCodigoEmpresa when the form was configured
    bool emEdicao = false;              // an existing contract is edited
    bool emEdicaoExterno = false;       // loaded through CarregarRegistro
    bool importandoPreliminar = false;  // a preliminary admission is being taken over
    int codigoFuncContrImport = 0;      // the contract copied from (-1: none)
    int codigoEmpresaImport = 0;        // and its company
    int codigoFuncPessoa = 0;           // the new person's code, given by the save
    bool excluiuContratoPreliminar = false;
    // The CPF of the preliminary admission (S-2190) taken over into the row,
    // whose experience days a union change keeps; empty when none.
    std::string cpfContratoPreliminar;
    std::optional<TnPreliminarEnviado> exclusaoPreliminar;
  };
  TnEstadoCadastro& Estado() { return estado_; }
  const TnEstadoCadastro& Estado() const { return estado_; }
  bool EmEdicao() const { return estado_.emEdicao; }
  int CodigoEmpresa() const { return estado_.codigoEmpresa; }
  const std::string& CPFContratoPreliminar() const { return estado_.cpfContratoPreliminar; }
  void SetCPFContratoPreliminar(std::string cpf) { estado_.cpfContratoPreliminar = std::move(cpf); }
  bool ExcluiuContratoPreliminar() const { return estado_.excluiuContratoPreliminar; }

  // ---- the collaborators
  TnCargaFuncionarioCompleto& Carga() { return *carga_; }
  TnCamposFuncionarioCompleto& Campos() { return *campos_; }
  const TnCamposFuncionarioCompleto& Campos() const { return *campos_; }
  TnReacoesFuncionarioCompleto& Reacoes() { return *reacoes_; }
  const TnReacoesFuncionarioCompleto& Reacoes() const { return *reacoes_; }
  TnPaginasFuncionarioCompleto& Paginas() { return *paginas_; }
  TnChecagensFuncionarioCompleto& Checagens() { return *checagens_; }
  TnPreliminarFuncionarioCompleto& Preliminar() { return *preliminar_; }
  const TnPreliminarFuncionarioCompleto& Preliminar() const { return *preliminar_; }
  TnGravacaoFuncionarioCompleto& Gravacao() { return *gravacao_; }
  TnHistoricosFuncionarioCompleto& Historicos() { return *historicos_; }
  const TnHistoricosFuncionarioCompleto& Historicos() const { return *historicos_; }

 private:
  TnEstadoCadastro estado_;
  std::unique_ptr<bookkeeping::TneSocialLabelStatus> statusEsocial_;
  // The GPS tax of the contract and that of its 13th salary.
  std::unique_ptr<payroll::TnControleImposto> controleImposto_, controleImposto13_;
  std::unique_ptr<TnCargaFuncionarioCompleto> carga_ = std::make_unique<TnCargaFuncionarioCompleto>(*this);
  std::unique_ptr<TnCamposFuncionarioCompleto> campos_ = std::make_unique<TnCamposFuncionarioCompleto>(*this);
  std::unique_ptr<TnReacoesFuncionarioCompleto> reacoes_ = std::make_unique<TnReacoesFuncionarioCompleto>(*this);
  std::unique_ptr<TnPaginasFuncionarioCompleto> paginas_ = std::make_unique<TnPaginasFuncionarioCompleto>(*this);
  std::unique_ptr<TnChecagensFuncionarioCompleto> checagens_ = std::make_unique<TnChecagensFuncionarioCompleto>(*this);
  std::unique_ptr<TnPreliminarFuncionarioCompleto> preliminar_ = std::make_unique<TnPreliminarFuncionarioCompleto>(*this);
  std::unique_ptr<TnGravacaoFuncionarioCompleto> gravacao_ = std::make_unique<TnGravacaoFuncionarioCompleto>(*this);
  std::unique_ptr<TnHistoricosFuncionarioCompleto> historicos_ = std::make_unique<TnHistoricosFuncionarioCompleto>(*this);

  // The company's payroll configuration lets a contract carry several
  // economic activities (DIVERSASATIVCNAE 1).
  bool DiversasAtividadesCNAE(int codigoEmpresa) const;
  // Offers the CPF's preliminary admission when the CPF or the admission changes.
  void OferecerCadastroPreliminar(const fw::TnField* campo);
  void PreencherPadroesContrato(const fw::TnField* campo);
  void PreencherMatriculaESocial();
  void CriarBotoesFormulario();
  // The insert handler the form had before this module's.
  fw::TnExecutarAction insercaoAnterior_;
};

// The named statements of the module's own unit.
std::vector<fw::TnSQLDaUnidade> SQLsFuncionarioINSForm();

}  // namespace corvane

namespace nRuvDMFuncionarioINS_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncionarioINS_U
