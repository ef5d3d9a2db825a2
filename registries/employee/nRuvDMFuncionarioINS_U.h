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
// The class is one module in several units, each holding one share of it:
//   nRuvDMFuncionarioINS_U.cpp         class facts, life cycle, form, hooks
//                                      and automatic values, the web
//                                      configuration
//   nRuvDMFuncionarioINSCarga_U.cpp    loading a contract or a person, the
//                                      partner and employee copy
//   nRuvDMFuncionarioINSCampos_U.cpp   the field configuration (enabled,
//                                      required, cleared) of the whole row or
//                                      one field
//   nRuvDMFuncionarioINSReacoes_U.cpp  what a field's change, exit, typed text
//                                      or button does at once, the salary from
//                                      the salary table, the before-post step
//   nRuvDMFuncionarioINSPaginas_U.cpp  the pages and the pinned head fields,
//                                      the new row's defaults, dataset events
//   nRuvDMFuncionarioINSValidacao_U.cpp the row's checks before posting, the
//                                      admission checks, the preliminary
//                                      admission (S-2190) taken over
//   nRuvDMFuncionarioINSGravacao_U.cpp the save in one transaction: person,
//                                      contract, first histories, acquisition
//                                      period, code retry, statement binding
//   nRuvDMFuncionarioINSHistoricos_U.cpp the first history rows by statement
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/bookkeeping/nESocialLabelStatus_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/payroll/nControleImposto_U.h"
#include "nRuvGravacaoContrato_U.h"

namespace corvane {

using namespace fw;

inline constexpr const char* kCaptionFuncionarioINS = "Funcionários Completo";
inline constexpr const char* kTituloFuncionarioINS = "Funcionário Completo";
// The name the document-portal registration integration opens it under.
inline constexpr const char* kNomeIntegracaoCadastros = "frmnPellDPIntegrarCadastrosVanta";

// ---------------------------------------------------------------- messages: form, hooks, automatic values
inline constexpr const char* kMsgFilialNaoInformada = "Filial não foi informada.";
inline constexpr const char* kMsgCanceladoPeloUsuarioINS = "Cancelado pelo usuário";
inline constexpr const char* kMsgPISInvalidoINS = "Número do PIS inválido!";
inline constexpr const char* kMsgCPFInvalidoINS = "CPF inválido!";
// The three tool buttons of the form (actions "act" + name).
inline constexpr const char* kBotaoNovoFuncDiretor = "NovoFuncDiretor";
inline constexpr const char* kBotaoNovoFuncNormal = "NovoFuncNormal";
inline constexpr const char* kBotaoBuscaDadosRFB = "BuscaDadosRFB";
inline constexpr const char* kHintNovoFuncDiretor = "Inserir Novo Diretor";
inline constexpr const char* kHintNovoFuncNormal = "Inserir Funcionário Normal";
inline constexpr const char* kHintBuscaDadosRFB = "Busca Dados Cadastrais site RFB";
// (form section: add new messages above this line)

// ---------------------------------------------------------------- messages: loading and copying
// The load-contract tool button (actCarregarFuncContrato) and the loading statement.
inline constexpr const char* kBotaoCarregarFuncContrato = "CarregarFuncContrato";
inline constexpr const char* kCaptionCarregarContrato = "Carregar Contrato";
inline constexpr const char* kSQLCarregarFuncionarioINS = "FuncionarioINSCarregar01";
// A partner copied into a new registration is a director: this link.
inline constexpr const char* kTipoVinculoDiretor = "80";
// (loading section: add new messages above this line)

// ---------------------------------------------------------------- messages: field configuration
inline constexpr const char* kMsgMesContribSindDezembro =
    "Funcionário Admitidos em Dezembro, permitido informar Mês Contribuição Sindical: Dezembro ou Janeiro";
// (configuration section: add new messages above this line)

// ---------------------------------------------------------------- messages: reactions
inline constexpr const char* kMsgPreencherFilialPrimeiro = "Favor preencher primeiramente a Filial!";
inline constexpr const char* kMsgTabelaSalarialSemValores = "Tabela Salarial sem Valores Cadastrados!";
inline constexpr const char* kMsgTransferenciaAntesAdmissao =
    "A Data de Transferência não pode ser menor que a Data de Admisão";
inline constexpr const char* kPerguntaDiasExperienciaConvencao =
    "A quantidade de dias do contrato de experiência está diferente dos dias configurados na convenção do "
    "sindicato.\r\nDeseja continuar?";
inline constexpr const char* kPerguntaDiasProrrogacaoConvencao =
    "A quantidade de dias de prorrogação do contrato de experiência está diferente dos dias configurados na "
    "convenção do sindicato.\r\nDeseja continuar?";
inline constexpr const char* kMsgFimExperienciaAntesAdmissao =
    "O fim do contrato de experiência não pode ser anterior à data de admissão.";
inline constexpr const char* kMsgFimProrrogacaoAntesExperiencia =
    "O fim da prorrogação não pode ser anterior ao fim do contrato de experiência.";
// (reactions section: add new messages above this line)

// ---------------------------------------------------------------- messages: checks
// (checks section: add new messages above this line)

// ---------------------------------------------------------------- messages: saving
inline constexpr const char* kMsgGravacaoIndisponivelINS =
    "A gravação do Funcionário Completo não está disponível nesta instalação; nada foi gravado.";
// (saving section: add new messages above this line)

// ---------------------------------------------------------------- messages: histories
// (histories section: add new messages above this line)

class TnRuvDMFuncionarioINS : public TnDMClientDataSet {
 public:
  ~TnRuvDMFuncionarioINS() override;

  // ---- class facts
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  std::string ChavePrimaria() const override { return "CodigoEmpresa;CodigoFuncContr"; }
  int PegarTipoObjeto() const override { return 1; }
  // The statement is the facts' own: nothing of the selection is added.
  void PrepararSQL(std::string& sql, TnParametros& parametros) override;

  // ================================================================ form, hooks, automatic values
  // (nRuvDMFuncionarioINS_U.cpp)
  void DataModuleCreate() override;
  void AntesConfigurar() override;
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
  void ConfigurarAutoValor(TnField* campo) override;
  void DepoisCriarFiltro(const TnField& campo, std::string& filtro) override;
  // Display format and precision of the salary fractions.
  void ConfigurarAutoFormato(const TnField* campo);
  // The company switches the web form reads (a JSON document).
  std::string PegarJsonConfigExtra() const;
  // "Cancelado pelo usuário" in the web modes and without a form; a silent
  // abort otherwise.
  [[noreturn]] void CancelarOperacao() const;
  // Opened by the document-portal registration integration.
  bool AbertoPelaIntegracaoCadastros() const;
  void DataModuleDestroy() override;
  // Another module asked the registry to refresh the open registration.
  void Refresh() override;
  // The contract code: kept, or the company's next free one when empty or
  // taken on insertion (the registration number that followed it follows).
  void AjustarCodigoContrato();
  bool ContratoJaExiste() const;
  void AtribuirProximoCodigoContrato();
  void AtribuirPessoaContrato();
  // The company of gCodigoEmpresa uses the simplified eSocial layout.
  bool EhLeiauteSimplificadoEmpresa() const;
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
  // (form section: add new members above this line)

  // ================================================================ loading and copying
  // (nRuvDMFuncionarioINSCarga_U.cpp)
  // "CODIGOEMPRESA=1;CODIGOFUNCCONTR=5": loads that contract for editing;
  // true when the row now holds an existing contract.
  bool CarregarRegistro(std::string_view chave);
  bool CarregarFuncionarioCompleto(int codigoEmpresa, int codigoFuncContr);
  // Fills the person fields from FUNCPESSOA; in the web modes and without a
  // form answers the person as a JSON document and leaves the row alone.
  std::optional<std::string> CarregarPessoa(const TnValor& codigoFuncPessoa);
  // DATAHORACADAST while an existing contract is edited, else DATAADM.
  TnField& GetDataInicial();
  // The person of the contract being saved (the delta's, when given), -1
  // when the contract does not exist.
  int PegarCodigoFuncPessoaContrato(const TnDelta* delta);
  // The button of NOMEFUNCGRAVA: a partner or an employee copied into the
  // new registration (nothing while an existing contract is edited).
  void CopiarSocioFuncionario();
  // The form's loading buttons and field buttons, made by DepoisConfigurar.
  void CriarBotoesCarga();
  void LigarBotoesCarga();
  // actCarregarFuncContrato: the person picks one of the company's
  // contracts, which is loaded for editing.
  void CarregarFuncContrato();
  // (loading section: add new members above this line)

  // ================================================================ field configuration
  // (nRuvDMFuncionarioINSCampos_U.cpp)
  void ConfigurarCampo(TnField* campo) override;
  // The named routines the field configuration runs and the reactions call
  // again for one field (campo null: the whole row).
  void ConfigurarCampoIntermitente(const TnField* campo);
  void ConfigurarCampoCTPS(const TnField* campo);
  void ConfigurarCamposEmpresa();
  void ConfigurarCamposTipoContrato();
  void ConfigurarMatriculaESocial();
  void ConfigurarCamposCaged();
  void ConfigurarSupervisorEstagio(const TnField* campo);
  void ConfigurarCamposCategOrigem(const TnField* campo);
  void ConfigurarCamposCedido(const TnField* campo);
  void ConfigurarCadastraTreiCap();
  void ConfigurarCamposConselho();
  void ConfigurarCamposEstrangeiro();
  void ConfigurarCamposImposto();
  void HabilitaCamposLocalTrabalho();
  void ActiveRequiredIntermitente();
  void ProtegerChaveContrato(bool proteger);
  // "Recebido=2", or "Novo=0\nEnviado=1", or the three calculated ones.
  std::string TrocarNomesValores() const;
  bool DescrTipoJornadaEditavel() const;
  bool LimparDescrTipoJornada() const;
  // The first acquisition period after a contract-type or admission change.
  void ConfigurarPrimeiroPeriodoAquisitivo();
  // The chosen contract type (TIPOCONTRATO), read once per type code.
  const TnTipoContratoLido& TipoContratoDaLinha() const;
  // Its kind TipoContr ("01" .. "99"; empty without a type).
  std::string TipoContr() const;
  // (configuration section: add new members above this line)

  // ================================================================ reactions
  // (nRuvDMFuncionarioINSReacoes_U.cpp)
  void nClientDataSetChange(TnField& campo) override;
  void nClientDataSetDefIntExit(TnField& campo) override;
  bool nClientDataSetSetText(TnField& campo, std::string_view texto) override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetBeforeScroll() override;
  // The salary values of the salary table in force at admission.
  void CarregarSalarioTabela();
  // The union's latest convention: experience days and their extension (0
  // for union 0 or none).
  int DiasContrExpConvencao(int codigoSind) const;
  int DiasProrrogContrExpConvencao(int codigoSind) const;
  // The work card: digital when UTILIZACARTEIRADIGITAL is "1"; filled from
  // the CPF's digits, or cleared.
  bool UsaCarteiraDigital() const;
  void PreencherCTPSDigital();
  void LimparCTPS();
  // The digital work-card reaction to a change of `campo`.
  void ReagirCarteiraDigital(const TnField& campo);
  // The schedule's eSocial journey description into DESCRTIPOJORNADA.
  void PreencherDescrTipoJornada();
  int PegarTipoSalario() const;
  int PegarCategESocial() const;
  // PercAdiantamento of the establishment's payroll configuration, 0 when none.
  TnDecimal PegarPercAdiantamentoFilial() const;
  // The CPF of the preliminary admission (S-2190) taken over into the row,
  // whose experience days a union change keeps; empty when none.
  const std::string& CPFContratoPreliminar() const { return cpfContratoPreliminar_; }
  void SetCPFContratoPreliminar(std::string cpf) { cpfContratoPreliminar_ = std::move(cpf); }
  // While one lives, the field reactions keep quiet: what is copied into the
  // row (a contract loaded for editing) is the row's own, not a person's
  // typing, and must not clear, refill or question it. The copier configures
  // the whole row afterwards.
  class TnReacoesSuspensas {
   public:
    explicit TnReacoesSuspensas(TnRuvDMFuncionarioINS& dm) : dm_(dm) { ++dm_.reacoesSuspensas_; }
    ~TnReacoesSuspensas() { --dm_.reacoesSuspensas_; }
    TnReacoesSuspensas(const TnReacoesSuspensas&) = delete;
    TnReacoesSuspensas& operator=(const TnReacoesSuspensas&) = delete;

   private:
    TnRuvDMFuncionarioINS& dm_;
  };
  // (reactions section: add new members above this line)

  // ================================================================ pages and dataset events
  // (nRuvDMFuncionarioINSPaginas_U.cpp: the pages, the pinned head fields,
  // the new row's defaults and the dataset events)
  void DistribuirPaginas();
  // A row started or shown gets the whole row's configuration again, as a
  // loaded contract does, so that both are enabled alike.
  void nClientDataSetAfterInsert() override;
  void nClientDataSetAfterScroll() override;
  // (pages section: add new members above this line)

  // ================================================================ checks
  // (nRuvDMFuncionarioINSValidacao_U.cpp: the row's checks before posting,
  // the admission checks, the preliminary admission)
  void ValidarDado() override;
  // (checks section: add new members above this line)

  // ================================================================ saving
  // (nRuvDMFuncionarioINSGravacao_U.cpp: the save in one transaction, the
  // code retry, the statement binding)
  void nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) override;
  // (saving section: add new members above this line)

  // ================================================================ histories
  // (nRuvDMFuncionarioINSHistoricos_U.cpp: the first row of each history
  // written by statement, the parents as dependants)
  // (histories section: add new members above this line)

  // ---- state the shares read
  bool EmEdicao() const { return emEdicao_; }
  int CodigoEmpresa() const { return codigoEmpresa_; }

 private:
  // ---- state (the Part's module fields)
  int codigoEmpresa_ = 0;              // FCodigoEmpresa
  bool emEdicao_ = false;              // FEmEdicao: an existing contract is edited
  bool emEdicaoExterno_ = false;       // FEmEdicaoExterno: loaded through CarregarRegistro
  bool importandoPreliminar_ = false;  // FImportandoPreliminar
  int codigoFuncContrImport_ = 0;      // FCodigoFuncContrImport
  int codigoEmpresaImport_ = 0;        // FCodigoEmpresaImport
  int codigoFuncPessoa_ = 0;           // FCodigoFuncPessoa, given by the save
  bool excluiuContratoPreliminar_ = false;  // FExcluiuContratoPreliminar
  std::string cpfContratoPreliminar_;       // FCPFContratoPreliminar
  std::string particPat_;                   // FParticPat
  std::unique_ptr<TneSocialLabelStatus> statusEsocial_;  // FStatusEsocial
  // The GPS tax of the contract and that of its 13th salary.
  std::unique_ptr<TnControleImposto> controleImposto_, controleImposto13_;

  // ================================================================ form, hooks, automatic values (private)
  // The company's payroll configuration lets a contract carry several
  // economic activities (DIVERSASATIVCNAE 1).
  bool DiversasAtividadesCNAE(int codigoEmpresa) const;
  // Offers the CPF's preliminary admission when the CPF or the admission changes.
  void OferecerCadastroPreliminar(const TnField* campo);
  void PreencherPadroesContrato(const TnField* campo);
  void PreencherMatriculaESocial();
  void CriarBotoesFormulario();
  // The insert handler the form had before this module's.
  TnExecutarAction insercaoAnterior_;
  // (form section: add new private members above this line)

  // ================================================================ loading and copying (private)
  // The person's columns into the row, NOMEFUNC into NOMEFUNCGRAVA (nothing
  // for a code without person): what CarregarPessoa does on a form, and
  // what the person-code exit and the employee copy do on every face.
  void PreencherPessoa(const TnValor& codigoFuncPessoa);
  void CopiarDeSocio();
  void CopiarDeFuncionario();
  // The parents and the register book of a copied contract.
  void CarregarPaisDependentes(int codigoEmpresa, int codigoFuncContr);
  // The registration's company: FCodigoEmpresa, else the active one.
  int EmpresaDoCadastro() const;
  // (loading section: add new private members above this line)

  // ================================================================ field configuration (private)
  // The contract type last read, by its code.
  mutable std::optional<std::pair<int, TnTipoContratoLido>> tipoContratoLido_;
  // A row is current (being typed or loaded): the rules read it.
  bool TemLinhaConfiguravel() const;
  // The rule groups of ConfigurarCampo, in its order (campo null: the row).
  void ConfigurarPagamento();
  void ConfigurarSwitchesTipoContrato();
  void ConfigurarValeTransporte();
  void ConfigurarMesContribuicaoSindical();
  void ConfigurarTaxaAssistencial();
  void ConfigurarDescricoes(const TnField* campo);
  void ConfigurarContribuicaoSindicalAdmissao(const TnField& campo);
  void ConfigurarDocumentos(const TnField* campo);
  void ConfigurarAprendiz(const TnField* campo);
  void ConfigurarPrazoDeterminado(const TnField* campo);
  void ConfigurarTrabalhoTemporario();
  void ConfigurarHabilitacaoIntermitente();
  void ConfigurarEstagio();
  // A foreign worker outside the simplified layout gives the RNE.
  bool RNEExigidoPelaNacionalidade();
  // The STATUS values the situation offers; a status it does not offer is cleared.
  void TrocarListaStatus();
  // A chosen convocation dates the worker's call four days before it starts.
  void PreencherDataConvocacao();
  // (configuration section: add new private members above this line)

  // ================================================================ reactions (private)
  // A new registration: the row is inserted and no existing contract was loaded.
  bool Inserindo() const;
  int EmpresaDaLinha() const;
  // The rules of a field's change, exit and typed text, each its own.
  void ConfigurarSeReage(TnField& campo);
  void AplicarCategoriaESocial();
  void HabilitarJaExposto();
  void AplicarTipoAdmRais();
  void MarcarHoraSeVazia(const char* campoHora);
  void AplicarEstabelecimento();
  void ConfigurarCategoriaMinimoRegional();
  void PreencherFichaRegistro();
  void AplicarTipoContrato();
  void ConfigurarSindicatoDoTipo();
  void AplicarDataAdmissao();
  void RecalcularFinsExperiencia(bool soProrrogacao);
  void ConferirDiasConvencao(TnField& campo);
  void AplicarSalarioCarne();
  void AcompanharCPF(TnField& campo);
  void AplicarDiasSindicato(TnField& campo);
  void ChecarDataTransferencia();
  void AplicarFimExperienciaDigitado(bool prorrogacao);
  void ChecarContaAnalitica(const char* campo, bool erroDeCampo);
  void CarregarTabelaSalarialDigitada();
  void FormatarCNPJOrigem();
  void AplicarParticipacaoPAT();
  void CompletarSerieCTPS();
  void AvisarAdiantamento(const TnField& campo);
  void ResolverPessoaDigitada(TnField& campo, std::string_view texto);
  // The before-post steps.
  void NumerarSequenciaSalario();
  void ArredondarFracoesSalario();
  void CompletarSindicatoSemVinculo();
  // DATAADM before its last change, which the FGTS option date may still equal.
  TnValor admissaoAnterior_;
  int reacoesSuspensas_ = 0;
  // (reactions section: add new private members above this line)

  // ================================================================ pages (private)
  // (pages section: add new private members above this line)

  // ================================================================ checks (private)
  // (checks section: add new private members above this line)

  // ================================================================ saving (private)
  // (saving section: add new private members above this line)

  // ================================================================ histories (private)
  // (histories section: add new private members above this line)
};

// The named statements of each share, all listed by the unit's tail.
std::vector<TnSQLDaUnidade> SQLsFuncionarioINSForm();
std::vector<TnSQLDaUnidade> SQLsFuncionarioINSCarga();
std::vector<TnSQLDaUnidade> SQLsFuncionarioINSCampos();
std::vector<TnSQLDaUnidade> SQLsFuncionarioINSReacoes();
std::vector<TnSQLDaUnidade> SQLsFuncionarioINSPaginas();
std::vector<TnSQLDaUnidade> SQLsFuncionarioINSValidacao();
std::vector<TnSQLDaUnidade> SQLsFuncionarioINSGravacao();
std::vector<TnSQLDaUnidade> SQLsFuncionarioINSHistoricos();

}  // namespace corvane

namespace nRuvDMFuncionarioINS_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncionarioINS_U
