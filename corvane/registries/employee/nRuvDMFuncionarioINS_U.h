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
#include <functional>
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
inline constexpr const char* kMsgContratoJaExisteINS =
    "Contrato do Empregado já existente no cadastro de Contrato/Contrato Preliminar. Favor escolher outro código!";
inline constexpr const char* kMsgMatriculaJaUtilizadaINS = "Matrícula eSocial já utilizada. Revise";
inline constexpr const char* kPerguntaMatriculaDoContrato =
    "Matrícula eSocial deve ser única.\r\nDeseja utilizar o mesmo código do contrato?";
inline constexpr const char* kPerguntaInsalubridadeForaDaCLT =
    "Percentual de Insalubridade informado difere dos padrões definidos na CLT. Confirma a inclusão?";
inline constexpr const char* kPerguntaPericulosidadeForaDaCLT =
    "Percentual de Periculosidade informado difere dos padrões definidos na CLT. Confirma a inclusão?";
inline constexpr const char* kMsgNascimentoAntesDe1890 = "A data de nascimento não pode ser inferior a 01/01/1890";
inline constexpr const char* kMsgNacionalidadeEstadoNascimento =
    "Estado de Nascimento informado está em desacordo com a Nacionalidade indicada!";
inline constexpr const char* kMsgTipoAdmDomestico =
    "O Tipo de Admissão \"Transferência do empregado doméstico para outro representante da mesma unidade "
    "familiar\" só pode ser selecionado para funcionários com Categoria eSocial igual a \"104 - Empregado "
    "Doméstico\".";
inline constexpr const char* kMsgConvocacaoAntesAdmissao = "Data de convocação não pode ser \r\n menor que a Data de Admissão!";
inline constexpr const char* kPerguntaPagamentoAntesInicio = "Data de Pagamento menor que a Data Inicial! Deseja continuar?";
inline constexpr const char* kMsgPagamentoAntesInicio = "Informe uma Data de Pagamento \r\nigual ou maior que a Data Inicial!";
inline constexpr const char* kMsgNaoIntermitente = "Funcionário não está no contrato intermitente.\r\nVerifique!";
inline constexpr const char* kMsgDataSituacaoVazia = "O campo Data da Situação não pode estar vazio!";
inline constexpr const char* kMsgConvocacaoAposInicio = "A Data de Convocação deve ser \r\n menor ou igual a data: ";
inline constexpr const char* kMsgCargoInativoINS = "Código do Cargo Inativo na Empresa!";
inline constexpr const char* kMsgFuncaoInativaINS = "Código da Função Inativo na Empresa!";
inline constexpr const char* kMsgEscalaInativaINS = "Código da Escala Inativo na Empresa!";
inline constexpr const char* kMsgFilialSociedadeContaParticipacao =
    "Filial configurada como Sociedade em Conta de Participação.\r As Sociedades em Conta Participação não "
    "possuem responsabilidade jurídica, portanto o registro dos funcionários deve ser realizado na Sócia "
    "Ostensiva.";
inline constexpr const char* kMsgCanceladoPeloUsuarioBanco = "Cancelado pelo Usuário";
inline constexpr const char* kMsgAdmissaoCedenteAntesDe1890 =
    "A data de admissão na empresa cedente não pode ser inferior a 01/01/1890.";
inline constexpr const char* kMsgVerdeAmareloRecontratacaoAtiva =
    "e não poderá ser recontratado na Modalidade de Contrato Verde Amarelo.";
inline constexpr const char* kPerguntaVerdeAmareloCategorias =
    "Foi localizado, nesta base de dados, um ou mais contratos para este CPF, categoria:";
// (checks section: add new messages above this line)

// ---------------------------------------------------------------- messages: saving
inline constexpr const char* kMsgPessoaNaoEncontradaINS =
    "Cadastro de Pessoa não mais encontrado para o contrato código: ";
inline constexpr const char* kMsgContratoNaoEncontradoINS = "Contrato não encontrado. Código: ";
inline constexpr const char* kMsgCodigoPessoaINS =
    "Não foi possível gerar um código que não está sendo utilizado no Cadastro Geral.";
inline constexpr const char* kMsgCodigoContratoINS =
    "Não foi possível gerar um código que não está sendo utilizado no Contrato.";
// A worker leaves through the contract's own registry, never from here.
inline constexpr const char* kMsgExclusaoFuncionarioINS =
    "O Funcionário Completo não exclui funcionários: exclua o contrato no cadastro de Contratos.";
inline constexpr const char* kConteudoSefipCadastroNovo = "Cadastro Novo";
// A taken code is tried again with the next free one this many times.
inline constexpr int kTentativasCodigoINS = 10;
// (saving section: add new messages above this line)

// ---------------------------------------------------------------- messages: histories
inline constexpr const char* kPerguntaTipoSalarioIntermitente =
    "Atenção: Alguns validadores do MTE só aceitam Tipo de Salário Horário para Contrato Intermitente!\r\n"
    "Deseja continuar";
inline constexpr const char* kNomeLocalContabilNenhum = "Nenhum";
// A field whose value does not fit the column's type: "<value>" then this.
inline constexpr const char* kMsgValorNaoConverteINS = " não é um valor válido para este campo.";
inline constexpr const char* kMsgDataInicialHistoricoINS = "Informe a data inicial dos históricos.";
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
  // A new row starts clean of the last one's preliminary admission and copy
  // source; a cancel leaves no loaded contract behind; after a post the
  // document-portal integration's codes are frozen until the next insert.
  void nClientDataSetBeforeInsert() override;
  void nClientDataSetAfterCancel() override;
  void nClientDataSetAfterPost() override;
  // The screen shows only the row being typed: a new row empties it (on a
  // form; the web modes, an external edit and a module without form keep
  // their rows).
  void RestaurarSQL();
  // The fields a new worker types that an existing contract takes from its
  // histories.
  void HabilitarCamposInclusao();
  // ---- the preliminary admission's exclusion (nRuvDMFuncionarioINSPreliminar_U.cpp)
  // The questions and the refusal of the preliminary admission's import and check.
  static constexpr const char* kPerguntaImportarPreliminar =
      "Identificamos um cadastro preliminar para este CPF! Deseja importar?";
  static constexpr const char* kPerguntaDivergenciaPreliminar =
      "Foi enviado para o Ambiente do eSocial um cadastro preliminar para este CPF, com dados divergentes: \r\n\r\n";
  static constexpr const char* kPerguntaConfirmaRetificacao = "Confirma a retificação?";
  static constexpr const char* kPerguntaForaDoPrazo =
      "O envio desta admissão pode estar sendo enviado fora do prazo.\r\nConfirma a exclusão?";
  static constexpr const char* kMsgMesmosDadosPreliminar =
      "Informe as mesmas informações existentes no Cadastro Preliminar. \r\nApós o envio do S-2200 deste "
      "funcionário, havendo necessidade, está informação poderá ser retificada no menu: \r\nFuncionários / Cadastros "
      "/ Retificação de Dados Cadastrais.";
  // The check before posting found the sent preliminary admission differing
  // in what identifies the worker and the person confirmed: its exclusion
  // (S-3000) is due. The save records it, in its own transaction, with
  // ExcluirContratoPreliminar.
  bool ExclusaoPreliminarPendente() const { return exclusaoPreliminar_.has_value(); }
  // Records the S-3000 exclusion of the processed S-2190 transactions of the
  // preliminary admission the check found (nothing when none is due); true
  // when one was recorded, which leaves the preliminary admission not
  // integrated (ExcluiuContratoPreliminar).
  bool ExcluirContratoPreliminar();
  bool ExcluiuContratoPreliminar() const { return excluiuContratoPreliminar_; }
  // The CPF's preliminary admission went to eSocial on a layout before the
  // simplified one (no registration number nor contract in it).
  bool PreliminarEnviadoLeiauteAntigo(int codigoEmpresa, const std::string& cpf) const;
  // (pages section: add new members above this line)

  // ================================================================ checks
  // (nRuvDMFuncionarioINSValidacao_U.cpp: the row's checks before posting,
  // the admission checks, the preliminary admission)
  void ValidarDado() override;
  // ---- the preliminary admission (nRuvDMFuncionarioINSPreliminar_U.cpp)
  // Offers the CPF's preliminary admission (S-2190) and takes it over.
  void ImportarCadastroPreliminar();
  // The row against the preliminary admission it took over, before posting.
  void ChecarDivergenciaPreliminar();
  // The checks ValidarDado runs, in its order.
  void ValidarContrato();
  void ValidarMatricula();
  void ValidarTempoParcial();
  void ValidarIntermitente();
  void ValidarTipoJornada();
  void ValidarRegimePrevidencia();
  void ValidarContratoVerdeAmarelo();
  // The establishment's advance percentage (CFGESTABRUV), 0 when none.
  TnDecimal PegarPercAdiantamentoEstab() const { return PegarPercAdiantamentoFilial(); }
  // (checks section: add new members above this line)

  // ================================================================ saving
  // (nRuvDMFuncionarioINSGravacao_U.cpp: the save in one transaction, the
  // code retry, the statement binding)
  // The row is the view's: the save writes every table itself and tells the
  // provider the row is applied. A deletion is refused.
  void nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) override;
  // The save, in one transaction 1: person, contract, the preliminary
  // admission taken over, the histories, dependants, PIX, accounting
  // location, acquisition periods, the company's copies and, for a new
  // contract, its SEFIP alteration and admission event. Any failure rolls all
  // of it back and reaches the caller.
  void GravarFuncionarioCompleto(TnDelta& delta);
  // The person: updated through the person registry (an existing person or
  // contract), else inserted with the next free code.
  void GravarPessoa(TnDelta& delta);
  // The contract: updated through the contract registry, else inserted with
  // the next free code of the company.
  void GravarContrato(bool atualizar, TnDelta& delta);
  // A new contract's acquisition periods up to today, by the contract
  // type's vacation rule (none without one).
  void GravarPeriodosAquisitivos(int tabelaFerias, const TnDelta& delta);
  // The company's preliminary admission of the CPF marked taken over (unless
  // its exclusion was prepared instead).
  void IntegrarCadastroPreliminar(int valor, const TnDelta& delta);
  // The code given to a new person by the last save (0 after a cancel).
  int CodigoFuncPessoaGravado() const { return codigoFuncPessoa_; }
  // (saving section: add new members above this line)

  // ================================================================ histories
  // (nRuvDMFuncionarioINSHistoricos_U.cpp: the first row of each history
  // written by statement, the parents as dependants)
  // The writers run inside the caller's transaction 1 and never commit nor
  // start one of their own: a failure leaves the whole save to roll back.
  // Each takes the row being applied and whether the contract's latest row
  // is updated (true) or a new row inserted (false).
  //
  // Binds `parametro` from `campo` of the row being applied (the screen's
  // value when the row lacks the field), converted to `tipo` (Nulo: the
  // field's own type). An empty text, and a null value, bind a null of that
  // type; a value that does not convert is an error of the field.
  void AtribuirParametro(TnParametros& p, std::string_view parametro, const TnDelta& delta,
                         std::string_view campo, TnTipoCampo tipo = TnTipoCampo::Nulo) const;
  // A null of `tipo` (text when Nulo).
  static void LimparParametro(TnParametros& p, std::string_view parametro, TnTipoCampo tipo = TnTipoCampo::Nulo);
  // The UPDATE of the kind's table that sets the columns `p` binds, except
  // the keys, on the contract's row whose `colunaLinha` equals its parameter
  // (no such condition when empty).
  static std::string MontarUpdateHistorico(TTabela tipo, std::string_view colunaLinha, const TnParametros& p);
  // The history of one kind: a new contract gets its first row; an existing
  // one gets a row only when the screen differs from its latest row, which
  // is updated when it starts on the screen's start date and otherwise
  // followed by a new one. `colunaChave` orders the rows ("latest"); the
  // job titles are always ordered by their start date.
  void GravarHistorico(TnDelta& delta, TTabela tipo, std::string_view colunaChave);
  void GravarHistoricoTabela(TnDelta& delta, TTabela tipo, bool atualizar);
  // The father and mother named on the screen as dependants (kinship "03"),
  // with the dependants of the contract the registration was copied from.
  void GravarDependentes(TnDelta& delta, bool atualizar);
  void GravarFuncPix(TnDelta& delta, bool atualizar);
  void GravarFuncLocalContabil(TnDelta& delta, bool atualizar);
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
  // The new row's defaults and the company's configuration it needs.
  void PreencherPadroesNovaLinha();
  void ChecarConfiguracaoEmpresa();
  // NOMEFUNCGRAVA, DATANASC or DATAADM still empty: a preliminary admission
  // may fill them.
  bool FaltamDadosBasicos() const;
  // The preliminary admission's identifiers as it was sent, whose exclusion
  // the check found due.
  struct TnPreliminarEnviado {
    std::string cpf, matricula;
    int contrato = 0;
  };
  std::optional<TnPreliminarEnviado> exclusaoPreliminar_;
  // (pages section: add new private members above this line)

  // ================================================================ checks (private)
  // "Sim" goes on; "Não" cancels the post.
  void ConfirmarOuCancelar(const std::string& pergunta);
  void ChecarCedidoDeCedido();
  void ChecarImpostos();
  void ChecarPercentuaisCLT();
  void ChecarAdiantamento();
  void ChecarCPF();
  void ChecarDatasAntigas(const char* campo, const char* mensagem);
  void ChecarNacionalidade();
  void ChecarCNPJsOrigem();
  void ChecarTipoAdmDomestico();
  void ChecarInativosEmpresa();
  void ChecarSociedadeContaParticipacao();
  void ChecarBanco33();
  // (checks section: add new private members above this line)

  // ================================================================ saving (private)
  // The contract is already in FUNCCONTRATO.
  bool ContratoGravadoExiste(const TnDelta& delta) const;
  // Binds the columns of `tabela` that `colunas` names from the row's fields
  // of the same names ("p" + column), or from `fixos` by parameter name; a
  // field the row lacks, or a null, is left to the column's default.
  TnParametros ParametrosInsercao(const TnDelta& delta, std::string_view tabela,
                                  const std::vector<std::string>& colunas, std::string& sql,
                                  const TnParametros& fixos = {}) const;
  // Runs the insert; a code someone else took meanwhile is replaced by the
  // next free one (`proximo`) up to kTentativasCodigoINS times, then
  // `mensagem`. Other errors reach the caller at once.
  void InserirComCodigoLivre(std::string& sql, TnParametros& p, std::string_view parametroCodigo,
                             const std::function<std::int64_t()>& proximo,
                             const std::function<void(std::int64_t)>& aoTrocar, const char* mensagem);
  // A new contract's admission event: S-2200, or S-2300 for a category
  // without employment contract.
  void RegistrarAdmissaoESocial(const TnDelta& delta);
  // The open person and contract screens read the saved worker again.
  void AtualizarModulosGravados(int codigoEmpresa);
  // (saving section: add new private members above this line)

  // ================================================================ histories (private)
  // The start date of the rows written: the row's GetDataInicial as a date.
  TnValor DataInicialHistorico(const TnDelta& delta);
  int EmpresaDoDelta(const TnDelta& delta) const;
  int ContratoDoDelta(const TnDelta& delta) const;
  bool HistoricoAlterado(TTabela tipo, const TnClientDataSet& ultimo, const TnDelta& delta) const;
  bool MesmaDataHistorico(const TnClientDataSet& ultimo, const TnDelta& delta, std::string_view coluna);
  void InserirDependentePai(const std::string& nome, const char* parentesco, int sexo, const TnDelta& delta);
  // (histories section: add new private members above this line)
};

// The named statements of each share, all listed by the unit's tail.
std::vector<TnSQLDaUnidade> SQLsFuncionarioINSForm();
std::vector<TnSQLDaUnidade> SQLsFuncionarioINSCarga();
std::vector<TnSQLDaUnidade> SQLsFuncionarioINSCampos();
std::vector<TnSQLDaUnidade> SQLsFuncionarioINSReacoes();
std::vector<TnSQLDaUnidade> SQLsFuncionarioINSPaginas();
std::vector<TnSQLDaUnidade> SQLsFuncionarioINSValidacao();
std::vector<TnSQLDaUnidade> SQLsFuncionarioINSPreliminar();
std::vector<TnSQLDaUnidade> SQLsFuncionarioINSGravacao();
std::vector<TnSQLDaUnidade> SQLsFuncionarioINSHistoricos();

}  // namespace corvane

namespace nRuvDMFuncionarioINS_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncionarioINS_U
