/*
 * Maintains the preliminary worker registrations in FUNCCONTRATOPRE, as a data module of its own
 * and as a page of the admission wizard. Configuring the module installs field expressions that
 * derive and lock values; leaving the CPF field or using the partner action then loads a person
 * into the row being inserted. A shared staged admission, reached through ControleAdmissao(),
 * mirrors the current row and tells the wizard what has been loaded and saved. Saving runs the
 * checks, fills in missing codes, refreshes the staged copy and queues portal changes that go out
 * after the updates are applied. The work-area class reuses all of this and adds its own filters
 * and checks.
 */
#include "nRuvDMFuncContratoPre_U.h"

#include <string_view>
#include <tuple>
#include <utility>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/registries/company/nRuvDMTipoContrato_U.h"
#include "corvane/registries/employee/nRuvFuncionarioInsSQLContrato_U.h"
#include "corvane/registries/employee/nRuvGravacaoContrato_U.h"
#include "nRuvCarregarDadosAdmissao_U.h"
#include "nRuvOControleAdmissao_U.h"
#include "nRuvPassoWizardAdmissao_U.h"
#include "nRuvRepasseDadosIniciaisAdmissao_U.h"
#include "nRuvSQLCursoresAdmissao_U.h"
#include "nRuvValidarDadosAdmissao_U.h"
#include "platform/bookkeeping/nCodigoContratoAdmissao_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nMatriculaESocial_U.h"
#include "platform/framework/datasets/nDeltaDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nEntradaDicionario_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nPedidosTela_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nErroBanco_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRegistroEmpresa_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
// NOMEFUNCGRAVA is an empty text column made by the query, so the dataset has a 70-character field
// with no column of the table behind it. The filter leaves out integrated rows and, by the SQL
// rule for comparing with null, also rows whose INTEGRADOFUNCCONTRATO is null.
constexpr const char* kSQLFuncContratoPre =
    "SELECT T.*, CAST('' AS VARCHAR(70)) AS NOMEFUNCGRAVA FROM FUNCCONTRATOPRE T "
    "WHERE T.INTEGRADOFUNCCONTRATO <> '1' ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CPFFUNC";
// Both registrations use the same table and query. They differ in menu area and order, and in that
// this one declares its access right as not controlled while the other leaves that fact at its
// default.
constexpr TnFatosClasse kFatosFuncContratoPre{.categoria = menu::kAreaAdmissao,
                                              .caption = "Cadastro Preliminar de Trabalhador",
                                              .ordem = 2,
                                              .direito = TnDireitoClasse::NaoControlado,
                                              .tabela = "FUNCCONTRATOPRE",
                                              .sql = kSQLFuncContratoPre,
                                              .verificaSelecao = "CodigoEmpresa"};
constexpr TnFatosClasse kFatosFuncContratoPreAreaTrab{.categoria = menu::kFuncionariosCadastros,
                                                      .caption = "Cadastro Preliminar de Trabalhador",
                                                      .ordem = 125,
                                                      .tabela = "FUNCCONTRATOPRE",
                                                      .sql = kSQLFuncContratoPre,
                                                      .verificaSelecao = "CodigoEmpresa"};

constexpr const char* kNomeStatusIntegrado = "Integrado";
// Held as a name and looked up at run time, so this module does not depend on the configuration
// class being installed.
constexpr const char* kClasseConfigESocial = "TnRuvDMeSocialCFG";
constexpr const char* kSufixoFormularioAreaTrab = "WizardAreaTrabalho";

// Null and empty text become the same thing here, which lets callers compare a flag with "1" or
// test for a blank CPF without a null check of their own.
std::string TextoCampoPre(const TnField& campo) { return campo.EhNulo() ? std::string() : campo.ComoString(); }
// Null reads as 0, so the tests on codes below treat 0 as "no code" and the sums of days count a
// missing value as nothing.
int InteiroCampoPre(const TnField& campo) { return campo.EhNulo() ? 0 : campo.ComoInteger(); }

}  // namespace

// ---------------------------------------------------------------- life cycle

void TnRuvDMFuncContratoPre::DataModuleCreate() {
  bookkeeping::TnDMClientDataSeteSocial::DataModuleCreate();
  // The handler captures this module, so the action must not fire after the module is gone.
  CriarToolButton(ActionsDataSet(), "actBuscar_Dados_Socio", "Buscar Dados Sócio",
                  {.shortCut = "Ctrl+D",
                   .hint = "Buscar dados dos Sócios cadastrados",
                   .onExecute = [this](TnAction&) { actBuscarDadosSocio(); }});
}

void TnRuvDMFuncContratoPre::DepoisConfigurar() {
  bookkeeping::TnDMClientDataSeteSocial::DepoisConfigurar();
  // The name a loaded person is recorded under; never written to the row.
  nClientDataSet().FieldByName("NOMEFUNCGRAVA").DisplayLabel = "Nome a Gravar";
  // Both members describe the last run of the checker in ValidarComChecador, so a fresh
  // configuration and each new row start them empty.
  FExcluiuContratoPreliminar = false;
  FCPFContratoPreliminar.clear();
  // The expressions are built as text once per configuration. A later change of the
  // salary-structure switch has no effect on them until this runs again.
  InstalarExpressoes();
  AtualizarIntegracao();
}

// The name is written into the FORMSTATE text when the expressions are installed, so it has to
// match the form that shows the dataset, or the insert tests would look at another form's state.
std::string TnRuvDMFuncContratoPre::NomeFormulario() const { return NomeClasse(); }

// The rules that depend on the run: the form's state and the company's
// salary-structure switch (E) read once.
void TnRuvDMFuncContratoPre::InstalarExpressoes() {
  const std::string f = "FORMSTATE(\"" + NomeFormulario() + "\")";
  // A fragment reused inside larger expressions; it is evaluated by the expression engine when a
  // field is worked out, not here.
  const std::string inserindo = "IGUAL(" + f + ", \"dsInsert\")";
  // Only "1" after trimming turns the structure on; an empty value or any other text counts as
  // off.
  const bool estrutura = ApararEspacos(PegarValorExternalVar("gUtilEstrutSal")) == "1";
  // Holds while no sent S-2190 is reported for this company, CPF, registration and contract. The
  // contract code and the registration are both locked through it.
  const std::string semS2190 =
      "NOT(EXTERNO(\"TEMS2190ENVIADO\", [CODIGOEMPRESA, CPFFUNC, MATRICULAESOCIAL, CODIGOFUNCCONTR]))";
  // Shorthand that attaches one expression text to one slot of a field. The slots are independent,
  // so a field can be closed and still have its value computed.
  const auto expr = [this](const char* campo, TnSlotExpressao slot, const std::string& texto) {
    GetDefinicao(campo).SetExpressao(slot, texto);
  };
  expr("CODIGOFUNCCONTR", TnSlotExpressao::Enabled, semS2190);
  // A code is proposed only while inserting and once a contract type is chosen. In other cases the
  // expression returns the field itself, so an existing row keeps its code.
  expr("CODIGOFUNCCONTR", TnSlotExpressao::Valor,
       "IF(AND([" + inserindo + ", NOT(VAZIO(CODIGOTIPOCONTR))]), EXTERNO(\"PEGARMAXFUNCCONTR\", [CODIGOEMPRESA, "
       "CODIGOTIPOCONTR]), CODIGOFUNCCONTR)");
  // Stricter than the contract code: besides having no sent S-2190, the external check on the
  // contract's transaction must also agree.
  expr("MATRICULAESOCIAL", TnSlotExpressao::Enabled,
       "AND([" + semS2190 + ", EXTERNO(\"TRANSACAOCONTRATOVAZIO\", [" + inserindo +
           ", CODIGOEMPRESA, CODIGOFUNCCONTR])])");
  // The category follows from the contract type, so it is closed to typing and recomputed whenever
  // the expressions run.
  expr("CATEGESOCIAL", TnSlotExpressao::Enabled, "FALSE");
  expr("CATEGESOCIAL", TnSlotExpressao::Valor, "EXTERNO(\"PEGARCATEGSOCIALTIPOCONTRATO\", [CODIGOTIPOCONTR])");
  const std::string diretor = "EXTERNO(\"TIPOCONTRDIRETOREAPOSENTADO\", [CODIGOTIPOCONTR])";
  // The three union rules share one condition and must change together. For a contract type the
  // external test accepts, the union is closed, optional and cleared; for the others it is open
  // and mandatory. Changing one alone could demand a field the user cannot fill.
  expr("CODIGOSIND", TnSlotExpressao::Enabled, "NOT(" + diretor + ")");
  expr("CODIGOSIND", TnSlotExpressao::Required, "NOT(" + diretor + ")");
  expr("CODIGOSIND", TnSlotExpressao::Clear, diretor);
  // The experience days: a value only while empty, cleared only when their
  // end date moves on its own, so that days typed stay typed.
  expr("DIACONTREXP", TnSlotExpressao::Valor,
       "EXTERNO(\"PEGARDIASCONTREXPERIENCIA\", [1, DIACONTREXP, 0, DATAADM, CODIGOSIND])");
  expr("DIACONTREXP", TnSlotExpressao::Clear,
       "EXTERNO(\"CLEARDIASEXPERIENCIA\", [1, DATACONTREXP1, DIACONTREXP, DATAADM])");
  // The leading 1 or 2 selects the first period or its extension. The extension also receives the
  // first period's days.
  expr("DIAPRORROGCONTREXP", TnSlotExpressao::Valor,
       "EXTERNO(\"PEGARDIASCONTREXPERIENCIA\", [2, DIACONTREXP, DIAPRORROGCONTREXP, DATAADM, CODIGOSIND])");
  expr("DIAPRORROGCONTREXP", TnSlotExpressao::Clear,
       "EXTERNO(\"CLEARDIASEXPERIENCIA\", [2, DATACONTREXP2, DATACONTREXP1, DIAPRORROGCONTREXP, DATAADM, "
       "DIACONTREXP])");
  // The experience contract's end dates follow its days and the admission
  // date: cleared when either changes, then computed again.
  for (const auto& [campo, qual, dias] : {std::tuple{"DATACONTREXP1", "1", "DIACONTREXP"},
                                          std::tuple{"DATACONTREXP2", "2", "DIAPRORROGCONTREXP"}}) {
    // The loop writes the same rule for both end dates, changing only the leading number. The
    // second pass gives EXTERNO("PEGARDATAFIMEXPERIENCIA", [2, "", "", DIAPRORROGCONTREXP,
    // DIACONTREXP, DATAADM]).
    expr(campo, TnSlotExpressao::Valor,
         std::string("EXTERNO(\"PEGARDATAFIMEXPERIENCIA\", [") + qual +
             ", \"\", \"\", DIAPRORROGCONTREXP, DIACONTREXP, DATAADM])");
    // Here the number of days differs too: the first date watches DIACONTREXP and the second
    // DIAPRORROGCONTREXP, so the second pass passes [2, DIAPRORROGCONTREXP, DATAADM,
    // DATACONTREXP2].
    expr(campo, TnSlotExpressao::Clear,
         std::string("EXTERNO(\"CLEARDATAFIMEXPERIENCIA\", [") + qual + ", " + dias + ", DATAADM, " + campo + "])");
  }
  // With the salary structure on, the salary comes from the table code: type, value, advance and
  // supplement are closed and CODIGOTABSAL is opened. With it off, the roles are reversed.
  const std::string tipoSalario = estrutura ? "FALSE" : "TRUE";
  // Without the structure the value is open except for salary type 2, which carries no amount.
  const std::string valorAberto = estrutura ? "FALSE" : "NOT(IGUAL(TIPOSALARIO, 2))";
  // The lambda is called on the spot with "TipoSalarios", so info is the finished expression text
  // and not a function.
  const std::string info = [&](const char* item) {
    return "EXTERNO(\"PEGARINFOSALARIO\", [\"" + std::string(item) + "\", CODIGOTABSAL, DATAADM, " + inserindo + "])";
  }("TipoSalarios");
  expr("TIPOSALARIO", TnSlotExpressao::Enabled, tipoSalario);
  expr("TIPOSALARIO", TnSlotExpressao::Required, tipoSalario);
  expr("VALORSAL", TnSlotExpressao::Enabled, valorAberto);
  expr("VALORSAL", TnSlotExpressao::Required, valorAberto);
  // Type 2 is handled in every slot: closed and optional above, cleared here and set to 0 by the
  // value rule that follows, so an amount typed under another type does not remain.
  expr("VALORSAL", TnSlotExpressao::Clear, "IGUAL(TIPOSALARIO, 2)");
  expr("VALORSAL", TnSlotExpressao::Valor,
       "IF(IGUAL(TIPOSALARIO, 2), 0, EXTERNO(\"PEGARINFOSALARIO\", [\"ValorSalario\", CODIGOTABSAL, DATAADM, " +
           inserindo + "]))");
  // With the structure on, no value expression is installed for the type; the field is then also
  // closed and optional.
  if (!estrutura) expr("TIPOSALARIO", TnSlotExpressao::Valor, info);
  expr("ANTECSAL", TnSlotExpressao::Enabled, tipoSalario);
  expr("COMPLSAL", TnSlotExpressao::Enabled, tipoSalario);
  expr("CODIGOTABSAL", TnSlotExpressao::Enabled, estrutura ? "TRUE" : "FALSE");
  const std::string carne = "EXTERNO(\"HABILITARSALCARNE\", [CODIGOTIPOCONTR])";
  expr("SALCARNE", TnSlotExpressao::Enabled, carne);
  // Repeats VALORSAL where the contract type allows the field and is 0 otherwise, so it never
  // keeps an amount from a type that allowed it.
  expr("SALCARNE", TnSlotExpressao::Valor, "IF(" + carne + ", VALORSAL, 0)");
  // Types 2 and 6 are the ones that need the salary described in words.
  expr("DESCRSAL", TnSlotExpressao::Required, "OR(IGUAL(TIPOSALARIO, 2), IGUAL(TIPOSALARIO, 6))");
  expr("CODIGOESTRUTSAL", TnSlotExpressao::Valor,
       "EXTERNO(\"PEGARVALORCODIGOESTRUTSAL\", [CODIGOEMPRESA, CODIGOFUNCCONTR])");
  GetDefinicao("CODIGOUSUARIO")
      .SetExpressao(TnSlotExpressao::Valor,
                    "EXTERNO(\"RETORNACODIGOUSUARIO\", [CODIGOEMPRESA, CODIGOFUNCCONTR])");
  GetDefinicao("CODIGOUSUARIO").SetForcarValor(true);
  expr("CODIGOSIT", TnSlotExpressao::Enabled, "FALSE");
  // An empty status becomes 1 and an existing one is kept. The user cannot open the field, so this
  // is how a new row meets its required status.
  expr("CODIGOSIT", TnSlotExpressao::Valor, "IF(VAZIO(CODIGOSIT), 1, CODIGOSIT)");
  // These are required in all runs, so they are set as plain flags. The union, salary and
  // description fields are left out because their requirement depends on the expressions above.
  for (const char* campo : {"CODIGOTIPOCONTR", "CATEGESOCIAL", "CATEGORIA", "DIACONTREXP", "DIAPRORROGCONTREXP",
                            "CODIGOCARGO", "CODIGOSIT"})
    GetDefinicao(campo).SetRequired(true);
  for (const char* campo : {"CATEGORIA", "CODIGOSIND", "CODIGOTABSAL", "SALCARNE", "DESCRSAL", "ANTECSAL",
                            "COMPLSAL", "CODIGOSIT"})
    GetDefinicao(campo).SetVisible(true);
}

// A new contract type runs the field configuration again.
void TnRuvDMFuncContratoPre::nClientDataSetChange(TnField& campo) {
  bookkeeping::TnDMClientDataSeteSocial::nClientDataSetChange(campo);
  // The contract type feeds the contract code, category, union and SALCARNE rules, which would
  // otherwise keep the results of the former type. Outside an edit nothing may be written, so
  // nothing is evaluated.
  if (campo.Nome() == "CODIGOTIPOCONTR" && nClientDataSet().EmEdicao()) ReavaliarExpressoes();
}

// ---------------------------------------------------------------- integration display

void TnRuvDMFuncContratoPre::AtualizarIntegracao() {
  const TnClientDataSet& ds = nClientDataSet();
  // The active and empty tests come first, so the field is read only when a row exists. A closed
  // or empty dataset is shown as not integrated.
  const bool integrado = ds.Active() && !ds.IsEmpty() && TextoCampoPre(ds.FieldByName("INTEGRADOFUNCCONTRATO")) == "1";
  DefinirTextoStatus(*this, kNomeStatusIntegrado, "CODIGOFUNCCONTR", integrado ? kTextoIntegrado : kTextoNaoIntegrado,
                     integrado ? TnCorStatus::Verde : TnCorStatus::Vermelho);
  // A row already integrated cannot have its transaction generated from here again.
  SetAcaoGerarTransacaoHabilitada(!integrado);
}

// Opening, scrolling and refreshing each end by updating the status, because the label and the
// action describe the current row and would otherwise still show the former one.
void TnRuvDMFuncContratoPre::nClientDataSetAfterOpen() {
  bookkeeping::TnDMClientDataSeteSocial::nClientDataSetAfterOpen();
  AtualizarIntegracao();
}

void TnRuvDMFuncContratoPre::nClientDataSetAfterScroll() {
  bookkeeping::TnDMClientDataSeteSocial::nClientDataSetAfterScroll();
  AtualizarIntegracao();
}

void TnRuvDMFuncContratoPre::nClientDataSetAfterRefresh() {
  bookkeeping::TnDMClientDataSeteSocial::nClientDataSetAfterRefresh();
  AtualizarIntegracao();
  // A refresh can bring other values for the same row, so the staged admission is copied again as
  // well.
  CopiarParaControle();
}

// ---------------------------------------------------------------- insert and automatic values

void TnRuvDMFuncContratoPre::nClientDataSetAfterInsert() {
  bookkeeping::TnDMClientDataSeteSocial::nClientDataSetAfterInsert();
  // What the checker found for the previous row must not be carried into the new one.
  FExcluiuContratoPreliminar = false;
  FCPFContratoPreliminar.clear();
  // A null field means that no single field caused the call: the automatic values are applied for
  // the whole row.
  ConfigurarAutoValor(nullptr);
  PerguntarTermoConsentimento();
}

// Outside the cloud, a person typing a new row (not an import, not a
// module without a form) is asked for the signed consent.
void TnRuvDMFuncContratoPre::PerguntarTermoConsentimento() {
  // In these three cases the field is left as it is, with no question asked.
  if (EhCloud() || Importacao() || SemForm()) return;
  const int resposta = nMessageDlg(kPerguntaTermoConsentimento, TnTipoDialogo::Confirmacao, {"Não", "Sim"});
  // The answer is the index of the button: "Sim" is button 1 and stores 2, while any other answer
  // stores 1.
  nClientDataSet().FieldByName("TERMOCONSENTIMENTO").DefinirValor(TnValor(resposta == 1 ? 2 : 1).Converter(
      nClientDataSet().FieldByName("TERMOCONSENTIMENTO").Tipo()));
}

void TnRuvDMFuncContratoPre::ConfigurarAutoValor(TnField* campo) {
  bookkeeping::TnDMClientDataSeteSocial::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  // Called from several events, so it returns early when the row is not open for writing.
  if (!ds.EmEdicao()) return;
  for (const char* dias : {"DIACONTREXP", "DIAPRORROGCONTREXP"}) {
    TnField& f = ds.FieldByName(dias);
    // Only null is replaced, so days already typed survive. The later sums then start from a real
    // 0.
    if (f.EhNulo()) f.DefinirValor(TnValor(0).Converter(f.Tipo()));
  }
  // The person comes after the base class's automatic values, since it is decided from the CPF,
  // company and contract the row holds by then.
  AcertarPessoa();
}

// The person code: the existing contract's person when the CPF's person is
// known, 0 otherwise.
void TnRuvDMFuncContratoPre::AcertarPessoa() {
  TnClientDataSet& ds = nClientDataSet();
  TnField& pessoa = ds.FieldByName("CODIGOFUNCPESSOA");
  const std::string cpf = TextoCampoPre(ds.FieldByName("CPFFUNC"));
  const int codigo = InteiroCampoPre(pessoa);
  // Code and CPF must belong to the same FUNCPESSOA row. If the code is 15 and the CPF has since
  // been changed to someone else's, no row matches and the code is dropped. The database is asked
  // only when both values are filled.
  const bool conhecida =
      !ApararEspacos(cpf).empty() && codigo > 0 &&
      PegarQtdRegistro("FUNCPESSOA", "*", "CODIGOFUNCPESSOA = :P AND CPFFUNC = :CPF", {{"P", codigo}, {"CPF", cpf}}) > 0;
  if (!conhecida) {
    // Written only when it differs, so an unchanged row does not raise a field change.
    if (codigo != 0) pessoa.DefinirValor(TnValor(0).Converter(pessoa.Tipo()));
    return;
  }
  // The contract may already belong to a person, and that person wins: with code 15 in the row and
  // 22 on the contract, the row ends with 22. With no such contract, the known code stays.
  const auto sql = nRuvFuncionarioInsSQL::GetDadoContratoAtual(InteiroCampoPre(ds.FieldByName("CODIGOEMPRESA")),
                                                              InteiroCampoPre(ds.FieldByName("CODIGOFUNCCONTR")));
  auto atual = Contexto().Conexao().Abrir(sql.sql, sql.parametros);
  if (atual->IsEmpty()) return;
  const int doContrato = atual->FieldByName("CODIGOFUNCPESSOA").ComoInteger();
  if (doContrato > 0 && doContrato != codigo) pessoa.DefinirValor(TnValor(doContrato).Converter(pessoa.Tipo()));
}

// ---------------------------------------------------------------- loading a person

void TnRuvDMFuncContratoPre::nClientDataSetDefIntExit(TnField& campo) {
  bookkeeping::TnDMClientDataSeteSocial::nClientDataSetDefIntExit(campo);
  if (campo.Nome() != "CPFFUNC") return;
  // Runs before the blank test, so emptying the CPF also passes through the automatic values
  // although no person is loaded.
  ChecarConfigurarAutoValor(campo);
  if (ApararEspacos(TextoCampoPre(campo)).empty()) return;
  CarregarPessoaDoCPF();
}

// Replaces the staged admission and the row's data with those of the person who has the typed CPF.
void TnRuvDMFuncContratoPre::CarregarPessoaDoCPF() {
  TnruvOControleAdmissao& controle = ControleAdmissao();
  controle.formaCalculo = 0;
  TnClientDataSet& ds = nClientDataSet();
  // Loading overwrites the row, so it is allowed only for one being inserted. In any other state
  // the user gets a message and the row is untouched.
  if (ds.State() != TnDataSetState::dsInsert) {
    nShowMessage(kMsgCopiarFuncionarioF3);
    return;
  }
  TnCarregarDadosAdmissao carregar;
  carregar.FormAdmissao(this);
  carregar.WizardControl(wizard_);
  // Both clearings come before the flags and the load. In the other order they could wipe what had
  // just been loaded, and without them data of the former person could remain.
  carregar.LimparDadosIniciaisAdmissao();
  controle.LimparnRuvDMFuncContratoPre();
  controle.dadosCarregados = true;
  // Origin 1 marks data found by CPF and 0 data taken from a partner. Hide uses it to decide
  // whether the person is loaded again.
  controle.origem = 1;
  carregar.CarregarDadosFuncionarioSingleton(InteiroCampoPre(ds.FieldByName("CODIGOEMPRESA")),
                                             InteiroCampoPre(ds.FieldByName("CODIGOFUNCCONTR")),
                                             TextoCampoPre(ds.FieldByName("CPFFUNC")));
  // What the clearing emptied takes its automatic value again.
  ConfigurarAutoValor(nullptr);
}

// Fills the staged admission for a CPF without attaching this module to the loader. With
// carregarWizard the admission is emptied first and the wizard is handed to the loader too.
void TnRuvDMFuncContratoPre::CarregarFuncGravaControleAdmissao(int codigoEmpresa, int codigoFuncContr,
                                                               const std::string& cpf, bool carregarWizard) {
  TnruvOControleAdmissao& controle = ControleAdmissao();
  controle.formaCalculo = 0;
  controle.origem = 1;
  if (carregarWizard) controle.LimparnRuvDMFuncContratoPre();
  TnCarregarDadosAdmissao carregar;
  // When the CPF is not found, the loaded flag is not set. In the cloud the staged admission is
  // emptied; elsewhere it keeps what it had, unless carregarWizard has already cleared it.
  if (!carregar.ExecutarBuscaFuncionario(cpf)) {
    if (EhCloud()) controle.LimparnRuvDMFuncContratoPre();
    return;
  }
  if (carregarWizard) carregar.WizardControl(wizard_);
  carregar.CarregarDadosFuncionarioParaSingleton(codigoEmpresa, codigoFuncContr);
  carregar.AtualizaFormaCalculoControle();
  // Set last, so a load that fails midway is not marked as done here.
  controle.dadosCarregados = true;
}

// Takes the data from the registered partners instead of from a CPF, again only into a row being
// inserted.
void TnRuvDMFuncContratoPre::actBuscarDadosSocio() {
  if (nClientDataSet().State() != TnDataSetState::dsInsert) {
    nShowMessage(kMsgCopiarSocioF3);
    return;
  }
  TnruvOControleAdmissao& controle = ControleAdmissao();
  controle.dadosCarregados = true;
  // With the data marked as loaded and the origin 0, Hide does not search by CPF outside the web
  // server and so leaves the partner's data in place.
  controle.origem = 0;
  TnCarregarDadosAdmissao carregar;
  carregar.FormAdmissao(this);
  carregar.WizardControl(wizard_);
  carregar.CarregarDadosSocioSingleton();
}

// ---------------------------------------------------------------- checks

void TnRuvDMFuncContratoPre::ValidarDado() {
  bookkeeping::TnDMClientDataSeteSocial::ValidarDado();
  // Several of the checks below open a dialog, which an import has nobody to answer.
  if (Importacao()) return;
  ChecarDadosIniciais();
}

// Each check either returns or stops the save with an error or an abort, so a later one can rely
// on the earlier ones having passed.
void TnRuvDMFuncContratoPre::ChecarDadosIniciais() {
  const TnClientDataSet& ds = nClientDataSet();
  ChecarAdmissaoAposNascimento(ds);
  ChecarS2190AntesInicioESocial();
  // An integrated registration is closed to changes, whichever field was edited.
  if (TextoCampoPre(ds.FieldByName("INTEGRADOFUNCCONTRATO")) == "1")
    throw EnField("MATRICULAESOCIAL", kMsgPreliminarIntegradoEdicao);
  ChecarCamposS2190Enviado();
  ChecarCategoriaDescontinuada();
  ChecarExperienciaCategoria102(ds);
  ChecarCodigoEMatricula();
  // The shared checker comes last, so it runs only for a row that passed the local rules.
  ValidarComChecador();
}

// The same day is refused too: born on 10/05/2000 and admitted on 10/05/2000 raises the error. If
// either date is missing there is nothing to compare.
void ChecarAdmissaoAposNascimento(const TnClientDataSet& ds) {
  const TnField& admissao = ds.FieldByName("DATAADM");
  const TnField& nascimento = ds.FieldByName("DATANASC");
  if (!admissao.EhNulo() && !nascimento.EhNulo() && admissao.ComoData() <= nascimento.ComoData())
    throw EnField("DATAADM", kMsgAdmissaoAntesNascimento);
}

// Category 102 allows at most 60 days for both periods together: 45 + 15 passes, 45 + 16 is
// refused. Missing days count as 0.
void ChecarExperienciaCategoria102(const TnClientDataSet& ds) {
  if (InteiroCampoPre(ds.FieldByName("CATEGESOCIAL")) == 102 &&
      InteiroCampoPre(ds.FieldByName("DIACONTREXP")) + InteiroCampoPre(ds.FieldByName("DIAPRORROGCONTREXP")) > 60)
    throw EnField("DATAADM", kMsgCategoria102SessentaDias);
}

// "Ok" cancels silently; "Revisar Configuração eSocial" asks the face to
// open the configuration (when installed) and the edit is cancelled while
// the start is still after the admission.
void TnRuvDMFuncContratoPre::ChecarS2190AntesInicioESocial() {
  const TnClientDataSet& ds = nClientDataSet();
  // Only a row that is to generate the preliminary event and has an admission date is compared
  // with the start of eSocial.
  if (TextoCampoPre(ds.FieldByName("GERARPRELIMINAR")) != "1" || ds.FieldByName("DATAADM").EhNulo()) return;
  const int empresa = InteiroCampoPre(ds.FieldByName("CODIGOEMPRESA"));
  bookkeeping::TnESocial& esocial = bookkeeping::eSocialRuv();
  // A company without a configuration has no start date, so the check does not apply.
  if (!esocial.TemCFGEmpresa(empresa)) return;
  const TnData inicio = esocial.PegarCFGEmpresa(empresa).dataInicial;
  // A start on the admission day itself is accepted; the warning appears only when the start is
  // later.
  if (!(inicio > ds.FieldByName("DATAADM").ComoData())) return;
  const int resposta = nMessageDlg(std::string(kMsgS2190AntesInicioESocial) + "\r\n" + inicio.ParaTextoBR(),
                                   TnTipoDialogo::Aviso, {"Ok", kBotaoRevisarConfigESocial});
  if (resposta == 1 && nFindClass(kClasseConfigESocial))
    PedirAberturaCadastro(*this, {.classe = kClasseConfigESocial,
                                  .caption = "Configurações do eSocial",
                                  .chave = {{"CODIGOEMPRESA", std::to_string(empresa)}},
                                  .campoFoco = ""});
  // Both answers reach the Abort below, so the save stops either way. Only the review button also
  // gives up the edit.
  if (resposta == 1) Cancelar();
  Abort();
}

// Asks with the values the row had before the edit. The event was sent under those, so searching
// with a CPF or registration just typed could miss it and let the change through.
bool TnRuvDMFuncContratoPre::S2190Enviado() const {
  const TnClientDataSet& ds = nClientDataSet();
  const auto antigo = [&](const char* campo) {
    const TnValor v = ds.FieldByName(campo).OldValue();
    return v.EhNulo() ? std::string() : v.ComoString();
  };
  const TnValor contrato = ds.FieldByName("CODIGOFUNCCONTR").OldValue();
  return bookkeeping::TneSocialUtil::PegarTransacaoS2190Enviado(
      Contexto().Conexao(), InteiroCampoPre(ds.FieldByName("CODIGOEMPRESA")), antigo("CPFFUNC"),
      antigo("MATRICULAESOCIAL"), contrato.EhNulo() ? 0 : contrato.ComoInteger());
}

void TnRuvDMFuncContratoPre::ChecarCamposS2190Enviado() {
  const TnClientDataSet& ds = nClientDataSet();
  // The state is tested first, so a new row costs no search for the transaction.
  if (ds.State() != TnDataSetState::dsEdit || !S2190Enviado()) return;
  for (const char* campo : {"CODIGOFUNCCONTR", "MATRICULAESOCIAL", "CPFFUNC", "NOMEFUNC", "DATANASC"}) {
    const TnField& f = ds.FieldByName(campo);
    // The error is placed on the registration field whichever of the five fields was changed.
    if (!(f.Valor() == f.OldValue())) throw EnField("MATRICULAESOCIAL", kMsgCamposS2190Enviado);
  }
}

// Categories 107 and 108 are still accepted, but only after the user confirms.
void TnRuvDMFuncContratoPre::ChecarCategoriaDescontinuada() {
  const int categoria = InteiroCampoPre(nClientDataSet().FieldByName("CATEGESOCIAL"));
  if (categoria != 107 && categoria != 108) return;
  // Here "Sim" is button 0, the reverse of the consent question, so any answer other than 0
  // aborts.
  if (nMessageDlg(std::string(kMsgCategoriaDescontinuada) + "31/12/2022" + "\n" + kMsgDesejaContinuar,
                  TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0)
    Abort();
}

void TnRuvDMFuncContratoPre::ChecarCodigoEMatricula() {
  TnClientDataSet& ds = nClientDataSet();
  // An existing row would find its own code and registration, so the duplicate test is limited to
  // inserts.
  if (ds.State() != TnDataSetState::dsInsert) return;
  const int empresa = InteiroCampoPre(ds.FieldByName("CODIGOEMPRESA"));
  if (bookkeeping::TneSocialUtil::ExisteCodigoFuncContr(empresa, InteiroCampoPre(ds.FieldByName("CODIGOFUNCCONTR")))) {
    TnField& pessoa = ds.FieldByName("CODIGOFUNCPESSOA");
    // The person code may have been taken from the contract that already owns this code, so it is
    // reset before the error sends the user back to choose another.
    pessoa.DefinirValor(TnValor(0).Converter(pessoa.Tipo()));
    throw EnField("CODIGOFUNCCONTR", kMsgCodigoContratoExiste);
  }
  if (bookkeeping::TneSocialUtil::ExisteMatriculaeSocial(empresa, TextoCampoPre(ds.FieldByName("MATRICULAESOCIAL"))))
    throw EnField("MATRICULAESOCIAL", kMsgMatriculaESocialExiste);
}

// The results are copied only when Validar returns. If it throws, the two members keep their
// earlier values.
void TnRuvDMFuncContratoPre::ValidarComChecador() {
  TnRuvValidarDadosIniciais checagem;
  checagem.FFormAdmissao = this;
  checagem.Validar();
  FCPFContratoPreliminar = checagem.FCPFContratoPreliminar;
  FExcluiuContratoPreliminar = checagem.FExcluiuContratoPreliminar;
}

// ---------------------------------------------------------------- save

void TnRuvDMFuncContratoPre::nClientDataSetBeforePost() {
  TnClientDataSet& ds = nClientDataSet();
  // The portal hears of a new row or a changed company, contract, name or
  // admission date; never of an import.
  FEhParaSincronizarKivAdmissao = !Importacao() && AdmissaoMudouParaKiv(ds);
  FSincronizaKivAdmissao.reset();  // what a save given up had queued is not sent
  TnField& contrato = ds.FieldByName("CODIGOFUNCCONTR");
  TnField& indice = ds.FieldByName("CODIGOFUNCCONTRIX");
  TnField& matricula = ds.FieldByName("MATRICULAESOCIAL");
  // An imported row without a code gets the next free one in all three fields: if that is 57, the
  // contract and its index become 57 and the registration "57". Any registration the import
  // brought is replaced in this case.
  if (Importacao() && InteiroCampoPre(contrato) == 0) {
    const int proximo =
        bookkeeping::TneSocialUtil::PegarProximoCodigoFuncContr(InteiroCampoPre(ds.FieldByName("CODIGOEMPRESA")));
    contrato.DefinirValor(TnValor(proximo).Converter(contrato.Tipo()));
    indice.DefinirValor(TnValor(proximo).Converter(indice.Tipo()));
    matricula.DefinirValor(TnValor(std::to_string(proximo)));
  }
  // Called after the import codes are set, so the base class already sees the final contract code.
  bookkeeping::TnDMClientDataSeteSocial::nClientDataSetBeforePost();
  CopiarParaControle();
  // Imported rows were numbered above, and without a contract code there is nothing to derive the
  // fields below from.
  if (Importacao() || InteiroCampoPre(contrato) <= 0) return;
  // A blank registration takes the contract code as text, while a typed one is kept. The staged
  // copy was made just before this, and the copy after the post picks the value up.
  if (ApararEspacos(TextoCampoPre(matricula)).empty()) matricula.DefinirValor(TnValor(contrato.ComoString()));
  // The index is rewritten on each such save, so it follows a contract code that was changed.
  indice.DefinirValor(TnValor(contrato.ComoInteger()).Converter(indice.Tipo()));
}

void TnRuvDMFuncContratoPre::nClientDataSetAfterPost() {
  bookkeeping::TnDMClientDataSeteSocial::nClientDataSetAfterPost();
  // Reading the flag also clears it, so one post queues its row once.
  if (std::exchange(FEhParaSincronizarKivAdmissao, false)) AdicionarSincronizacaoKiv();
  CopiarParaControle();
  AtualizarIntegracao();
}

// The batch is created with the first row that needs it and later rows join it. The second test
// covers the case where no batch is provided.
void TnRuvDMFuncContratoPre::AdicionarSincronizacaoKiv() {
  if (!FSincronizaKivAdmissao) FSincronizaKivAdmissao = NovoLoteKivAdmissao();
  if (FSincronizaKivAdmissao) FSincronizaKivAdmissao->Add(AdmissaoKivDaLinha(nClientDataSet()));
}

// Sent once the save really commits (a save rolled back sends nothing); the
// batch leaves the module in every case, and a failed reply only warns.
void TnRuvDMFuncContratoPre::nClientDataSetAfterApplyUpdates() {
  bookkeeping::TnDMClientDataSeteSocial::nClientDataSetAfterApplyUpdates();
  SincronizarKivAdmissaoAoConfirmar(std::move(FSincronizaKivAdmissao));
}

// A contract code another admission took meanwhile: the next free one and
// one new try (outside an import); the engine's refusal is shown either way.
void TnRuvDMFuncContratoPre::Gravar() {
  TnClientDataSet& ds = nClientDataSet();
  // Read before saving, because after a failure the dataset may no longer be in the insert state.
  const bool inserindo = ds.State() == TnDataSetState::dsInsert;
  try {
    bookkeeping::TnDMClientDataSeteSocial::Gravar();
  } catch (const std::exception& e) {
    // Only a duplicate key on a row being inserted interactively is retried. Everything else goes
    // on to the caller unchanged.
    if (Importacao() || !inserindo || ErroBanco(e) != ebChaveDuplicada) throw;
    nShowMessage(std::string(e.what()) + "\r\n" + kMsgNovaTentativaGravacao);
    // The failed save may have closed the edit, and the new codes can be written only while it is
    // open.
    if (!ds.EmEdicao()) ds.Edit();
    const int proximo =
        bookkeeping::TneSocialUtil::PegarProximoCodigoFuncContr(InteiroCampoPre(ds.FieldByName("CODIGOEMPRESA")));
    TnField& contrato = ds.FieldByName("CODIGOFUNCCONTR");
    contrato.DefinirValor(TnValor(proximo).Converter(contrato.Tipo()));
    ds.FieldByName("CODIGOFUNCCONTRIX").DefinirValor(TnValor(proximo).Converter(contrato.Tipo()));
    // All three fields move together: if 57 was taken and 58 is free, the row is saved with
    // contract and index 58 and registration "58", replacing the text it held.
    ds.FieldByName("MATRICULAESOCIAL").DefinirValor(TnValor(std::to_string(proximo)));
    // Outside the try block, so a second failure reaches the caller and there is no further
    // attempt.
    bookkeeping::TnDMClientDataSeteSocial::Gravar();
  }
}

void TnRuvDMFuncContratoPre::nClientDataSetBeforeDelete() {
  bookkeeping::TnDMClientDataSeteSocial::nClientDataSetBeforeDelete();
  // Integrated rows cannot be deleted: the message is shown and the abort stops the deletion
  // before it starts.
  if (TextoCampoPre(nClientDataSet().FieldByName("INTEGRADOFUNCCONTRATO")) == "1") {
    nShowMessage(kMsgPreliminarIntegradoExclusao);
    Abort();
  }
}

void TnRuvDMFuncContratoPre::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  bookkeeping::TnDMClientDataSeteSocial::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  bookkeeping::TAlteracaoRetificacao::GravarTipoAlteracaoNaoPeriodicos(delta, NomeClasse());
}

void TnRuvDMFuncContratoPre::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  bookkeeping::TnDMClientDataSeteSocial::nDataSetProviderAfterUpdateRecord(delta, kind);
  // The dependent rows go only after the registration's own delete has been carried out.
  if (kind == TnUpdateKind::ukDelete) ExcluirRegistrosDoPreliminar(delta);
}

// A transaction needs all the conditions: no delete, no import, GERARPRELIMINAR equal to "1" and,
// asked last, the consent of the base class.
bool TnRuvDMFuncContratoPre::GerarTransacaoParaRegistro(const TnDelta& delta, TnUpdateKind kind) {
  if (kind == TnUpdateKind::ukDelete || Importacao()) return false;
  const TnValor gerar = PegarValorDelta(delta, "GERARPRELIMINAR");
  return !gerar.EhNulo() && ApararEspacos(gerar.ComoString()) == "1" &&
         bookkeeping::TnDMClientDataSeteSocial::GerarTransacaoParaRegistro(delta, kind);
}

// What the deleted record staged goes with it: both step rows, its own
// wizard drafts (company, CPF and admission date) and, once another record
// of the CPF was integrated, the CPF's other drafts, the portal's drafts of
// its contract code (the code is given out again), its imported XML data
// and its portability rows.
void TnRuvDMFuncContratoPre::ExcluirRegistrosDoPreliminar(const TnDelta& delta) {
  // The keys are read from the delta, which describes the deleted record; the dataset may already
  // be on another row.
  const int empresa = PegarValorDelta(delta, "CODIGOEMPRESA").ComoInteger();
  const int contrato = PegarValorDelta(delta, "CODIGOFUNCCONTR").ComoInteger();
  const std::string cpf = PegarValorDelta(delta, "CPFFUNC").ComoString();
  const TnData admissao = PegarValorDelta(delta, "DATAADM").ComoData();
  const auto sqls = TnSQLCursoresAdmissao::New();
  TnDMConexao& conexao = Contexto().Conexao();
  // All the statements are built before the first one runs and are then executed in this order. If
  // one throws, the remaining ones are not executed.
  for (const TnSQLAdmissao& sql : {sqls->SQLExcluiObrigatorioAposPersistir(empresa, contrato),
                                   sqls->SQLExcluiNaoObrigatorioAposPersistir(empresa, contrato),
                                   sqls->SQLExcluiDependenteRascunhoDoPreliminar(empresa, cpf, admissao),
                                   sqls->SQLExcluiDependenteRascunho(empresa, cpf),
                                   sqls->SQLExcluiDependenteRascunhoKiv(empresa, contrato),
                                   sqls->SQLExcluiDadosXmlAdmissao(empresa, cpf, admissao),
                                   sqls->SQLExcluieSocialPortabilidade(empresa, cpf, admissao)})
    conexao.Executar(sql.sql, sql.parametros);
}

// ---------------------------------------------------------------- the staged admission

void TnRuvDMFuncContratoPre::CopiarParaControle() {
  const TnClientDataSet& ds = nClientDataSet();
  // An empty dataset is still copied while being edited, because a first row being inserted has
  // not been posted yet.
  if (!ds.Active() || (ds.IsEmpty() && !ds.EmEdicao())) return;
  const int contrato = InteiroCampoPre(ds.FieldByName("CODIGOFUNCCONTR"));
  // The staged admission is identified by its contract code, so a row without one leaves it as it
  // was.
  if (contrato <= 0) return;
  TnruvOControleAdmissao& controle = ControleAdmissao();
  // Moving from contract 57 to 58 empties the staged admission first, so data loaded for 57 does
  // not end up under 58. For the same contract, what was loaded stays.
  if (controle.codigoFuncContr != contrato) controle.LimparnRuvDMFuncContratoPre();
  const TnTipoContratoLido tipo =
      LerTipoContrato(Contexto().Conexao(), InteiroCampoPre(ds.FieldByName("CODIGOTIPOCONTR")));
  const int empresa = InteiroCampoPre(ds.FieldByName("CODIGOEMPRESA"));
  controle.codigoEmpresa = empresa;
  controle.codigoFuncContr = contrato;
  controle.cpfFunc = TextoCampoPre(ds.FieldByName("CPFFUNC"));
  controle.matriculaESocial = TextoCampoPre(ds.FieldByName("MATRICULAESOCIAL"));
  // A missing date is stored as a default TnData, which also replaces the date of an earlier copy.
  controle.dataNasc = ds.FieldByName("DATANASC").EhNulo() ? TnData() : ds.FieldByName("DATANASC").ComoData();
  controle.dataAdm = ds.FieldByName("DATAADM").EhNulo() ? TnData() : ds.FieldByName("DATAADM").ComoData();
  controle.categESocial = InteiroCampoPre(ds.FieldByName("CATEGESOCIAL"));
  controle.diaContrExp = InteiroCampoPre(ds.FieldByName("DIACONTREXP"));
  controle.diaProrrogContrExp = InteiroCampoPre(ds.FieldByName("DIAPRORROGCONTREXP"));
  controle.codigoSind = InteiroCampoPre(ds.FieldByName("CODIGOSIND"));
  controle.codigoDirFerias = tipo.codigoDirFerias;
  controle.integrado = TextoCampoPre(ds.FieldByName("INTEGRADOFUNCCONTRATO")) == "1";
  const TnParametros chave{{"E", empresa}, {"C", contrato}};
  // These two flags say whether each step already has a saved row for the contract. They are
  // counted again at every copy, so they follow what was saved or deleted in the meantime.
  controle.obrigatorioGravado =
      PegarQtdRegistro("DADOSOBRIGATORIOSADMISSAO", "*", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C", chave) > 0;
  controle.naoObrigatorioGravado =
      PegarQtdRegistro("DADOSNAOOBRIGATORIOSADMISSAO", "*", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C", chave) > 0;
}

// ---------------------------------------------------------------- the wizard page

void TnRuvDMFuncContratoPre::SetWizardControl(report::IWizardControl* controle) {
  // The pointer may be null, which means the module is running outside the wizard; the page
  // methods test it before using it. Nothing here deletes it.
  wizard_ = controle;
  // The registered routine captures this module and must not be called after the module is gone.
  if (wizard_) wizard_->RegistrarGravacao(*this, [this] { SalvarRegistro(); });
}

namespace {
// What the page forgets of an earlier run as it is shown: the staged rows'
// markers and the staged admission's own names.
constexpr const char* kChavesEsquecidasDadosIniciais[] = {
    "EHREGISTRODADOOBRIGATORIO", "EHREGISTRODADONAOOBRIGATORIO", "CODIGOEMPRESA", "CODIGOFUNCCONTR", "CODIGOESTAB",
    "MATRICULAESOCIAL", "CPFFUNC", "DATANASC", "DATAADM", "CATEGESOCIAL", "CODIGOSIND", "DIACONTREXP",
    "DIAPRORROGCONTREXP", "FORMACALCULO", "TIPOVISTO", "PISFUNC", "PARTICPAT", "CODIGODIRFERIAS"};
}  // namespace

// The company and contract the wizard was started with stay: the rows are
// restricted to them (bound); what an earlier run of the page left is forgotten.
void TnRuvDMFuncContratoPre::Show() {
  if (!wizard_) return;
  for (const char* chave : kChavesEsquecidasDadosIniciais) wizard_->RemoverValor(chave);
  // The person's columns come from the shared member list, so a column added there is forgotten
  // here as well.
  for (const TnMembroPessoaAdmissao& m : MembrosPessoaAdmissao()) wizard_->RemoverValor(m.coluna);
  if (!wizard_->TemValor("pCodigoEmpresa") || !wizard_->TemValor("pCodigoFuncContr")) return;
  const std::string empresa(ApararEspacos(wizard_->GetValor("pCodigoEmpresa")));
  const std::string contrato(ApararEspacos(wizard_->GetValor("pCodigoFuncContr")));
  // Contract "0" or a blank value means there is no row to restrict to, so the dataset stays as it
  // was opened.
  if (empresa.empty() || contrato.empty() || contrato == "0") return;
  // Must return the same columns as the class query, including the computed NOMEFUNCGRAVA, since
  // the module looks that field up by name.
  AbrirComSQL("SELECT T.*, CAST('' AS VARCHAR(70)) AS NOMEFUNCGRAVA FROM FUNCCONTRATOPRE T "
              "WHERE T.INTEGRADOFUNCCONTRATO <> '1' AND T.CODIGOEMPRESA = :E AND T.CODIGOFUNCCONTR = :C "
              "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CPFFUNC",
              {{"E", TnValor(empresa).ComoInteger()}, {"C", TnValor(contrato).ComoInteger()}});
  AtualizarIntegracao();
}

// Leaving the page: the staged admission and the later pages' values
// prepared (from the shared values in the web server when they carry them,
// else from the row), then the row saved outside the cloud.
void TnRuvDMFuncContratoPre::Hide() {
  TnClientDataSet& ds = nClientDataSet();
  const auto texto = [&](const char* campo) -> std::string {
    // The shared value wins only in the web server and only when the wizard has that key; in all
    // other cases the row is read.
    if (EhHttpExe() && wizard_ && wizard_->TemValor(campo)) return wizard_->GetValor(campo);
    return TextoCampoPre(ds.FieldByName(campo));
  };
  const auto inteiro = [&](const char* campo) { return InteiroDoTextoWizard(texto(campo)); };
  TnruvOControleAdmissao& controle = ControleAdmissao();
  TnDadosIniciaisRepasse dados;
  dados.codigoEmpresa = inteiro("CODIGOEMPRESA");
  dados.codigoFuncContr = inteiro("CODIGOFUNCCONTR");
  dados.codigoTipoContr = inteiro("CODIGOTIPOCONTR");
  dados.codigoSind = inteiro("CODIGOSIND");
  dados.cpf = texto("CPFFUNC");
  // An empty or unreadable date becomes a default TnData instead of stopping the page.
  dados.dataAdm = TnData::LerBR(ApararEspacos(texto("DATAADM"))).value_or(TnData());
  dados.categESocial = inteiro("CATEGESOCIAL");
  dados.jsonImportacoes = TextoCampoPre(ds.FieldByName("JSONIMPORTACOES"));
  if (EhHttpExe()) {
    // In the web server the person is loaded again from the CPF, with the staged admission cleared
    // and the wizard filled. A blank CPF skips the load, but the steps are still probed.
    if (!ApararEspacos(dados.cpf).empty())
      CarregarFuncGravaControleAdmissao(dados.codigoEmpresa, dados.codigoFuncContr, dados.cpf, true);
    SondarPassosAdmissao(wizard_, dados.codigoEmpresa, dados.codigoFuncContr);
  } else {
    // The copy comes first because the probe and the load below take company, contract and CPF
    // from the staged admission.
    CopiarParaControle();
    SondarPassosAdmissao(wizard_, controle.codigoEmpresa, controle.codigoFuncContr);
    // Reloads for a row with a known person, unless the data came from a partner (loaded, origin
    // 0). The false keeps the loader from clearing the admission or receiving the wizard.
    if (InteiroCampoPre(ds.FieldByName("CODIGOFUNCPESSOA")) > 0 && (!controle.dadosCarregados || controle.origem == 1))
      CarregarFuncGravaControleAdmissao(controle.codigoEmpresa, controle.codigoFuncContr, controle.cpfFunc, false);
  }
  if (wizard_) {
    const TnTipoContratoLido tipo = LerTipoContrato(Contexto().Conexao(), dados.codigoTipoContr);
    // The wizard's flag uses "-1" for integrated and "0" for not, unlike the "1" stored in the
    // column.
    wizard_->SetValor("FUNCINTEGRADO", texto("INTEGRADOFUNCCONTRATO") == "1" ? "-1" : "0");
    wizard_->SetValor("CODIGODIRFERIAS", std::to_string(tipo.codigoDirFerias));
    wizard_->SetValor("VINCULOTIPOCONTR", std::to_string(tipo.vinculo));
    RepassarDadosIniciaisAdmissao(*wizard_, dados);
  }
  // Saving comes last, so the staged admission and the wizard's values are already prepared when
  // it runs. If it throws, they have been set all the same.
  if (!EhCloud() && ds.EmEdicao()) Gravar();
}

// The wizard's save routine: a row being edited is saved with no new row
// after it and its edit ended; a row in browse is copied into the staged
// admission.
void TnRuvDMFuncContratoPre::SalvarRegistro() {
  TnClientDataSet& ds = nClientDataSet();
  if (ds.EmEdicao()) {
    Gravar();
    // Reached only when the save succeeded; an error leaves the method before the edit is dropped.
    Cancelar();
    return;
  }
  CopiarParaControle();
}

// ---------------------------------------------------------------- the work-area twin

void TnRuvDMFuncContratoPreAreaTrab::DataModuleCreate() {
  TnRuvDMFuncContratoPre::DataModuleCreate();
  TnFieldDefinicao& gerar = GetDefinicao("GERARPRELIMINAR");
  gerar.SetVisible(true);
  // With the default "0" a new row neither generates the S-2190 transaction nor is checked against
  // the start of eSocial until the user changes the field.
  gerar.SetValorPadrao("0");
}

void TnRuvDMFuncContratoPreAreaTrab::DepoisConfigurar() {
  TnRuvDMFuncContratoPre::DepoisConfigurar();
  // Set after the inherited configuration so that it is the last word on these slots. The dates
  // are still computed and cleared by the inherited expressions; they just cannot be typed.
  for (const char* campo : {"DATACONTREXP1", "DATACONTREXP2"})
    GetDefinicao(campo).SetExpressao(TnSlotExpressao::Enabled, "FALSE");
}

std::string TnRuvDMFuncContratoPreAreaTrab::NomeFormulario() const {
  // Outside the cloud the form has its own name, made of the class name and the suffix; in the
  // cloud the class name alone is used.
  return EhCloud() ? NomeClasse() : NomeClasse() + kSufixoFormularioAreaTrab;
}

// The company's own job titles, unions and contract types.
void TnRuvDMFuncContratoPreAreaTrab::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  // The inherited filter is built first and then handed to the company rule, which returns the
  // filter to use. Fields other than the three below keep the inherited one.
  TnRuvDMFuncContratoPre::DepoisCriarFiltro(campo, filtro);
  const int empresa = InteiroCampoPre(nClientDataSet().FieldByName("CODIGOEMPRESA"));
  const std::string& nome = campo.Nome();
  if (nome == "CODIGOCARGO") filtro = payroll::TnCargoEmpresa(empresa).PegarFiltro(filtro);
  else if (nome == "CODIGOSIND") filtro = payroll::TnSindicatoEmpresa(empresa).PegarFiltro(filtro);
  else if (nome == "CODIGOTIPOCONTR") filtro = payroll::TnTipoContratoEmpresa(empresa).PegarFiltro(filtro);
}

void TnRuvDMFuncContratoPreAreaTrab::ChecarDadosIniciais() {
  // Comes before the inherited checks, so a forbidden change of bond is refused before any of
  // their dialogs can open.
  ChecarVinculoS2190();
  TnRuvDMFuncContratoPre::ChecarDadosIniciais();
  ChecarDiasAprendiz();
  TnField& descricao = nClientDataSet().FieldByName("DESCRSAL");
  if (!descricao.EhNulo()) {
    const std::string aparado(ApararEspacos(descricao.ComoString()));
    // Written only when trimming changes something: " Por hora " becomes "Por hora", while a clean
    // text does not mark the field as changed.
    if (aparado != descricao.ComoString()) descricao.DefinirValor(TnValor(aparado));
  }
}

// A sent S-2190 keeps the admission's event (S-2200 or S-2300): the
// contract type may not change its bond.
void TnRuvDMFuncContratoPreAreaTrab::ChecarVinculoS2190() {
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.State() != TnDataSetState::dsEdit) return;
  const TnValor antigo = ds.FieldByName("CODIGOTIPOCONTR").OldValue();
  const int novo = InteiroCampoPre(ds.FieldByName("CODIGOTIPOCONTR"));
  // Nothing to compare when the row had no contract type before or the type is the same.
  if (antigo.EhNulo() || antigo.ComoInteger() == novo) return;
  TnDMConexao& conexao = Contexto().Conexao();
  // Two different types with the same bond are allowed. The search for a sent event comes last, so
  // it is made only when the bond really changes.
  if (LerTipoContrato(conexao, antigo.ComoInteger()).vinculo == LerTipoContrato(conexao, novo).vinculo) return;
  if (S2190Enviado()) throw EnField("CODIGOTIPOCONTR", kMsgVinculoS2190Processado);
}

// An apprentice (category 103) admitted from 22/04/2024 needs its contract days.
void TnRuvDMFuncContratoPreAreaTrab::ChecarDiasAprendiz() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnTipoContratoLido tipo = LerTipoContrato(Contexto().Conexao(), InteiroCampoPre(ds.FieldByName("CODIGOTIPOCONTR")));
  // The category is read from the contract type's own record, not from the row's CATEGESOCIAL.
  if (tipo.categESocial != 103 || ds.FieldByName("DATAADM").EhNulo()) return;
  // An admission on 21/04/2024 is exempt and one on 22/04/2024 is checked.
  if (ds.FieldByName("DATAADM").ComoData() < *TnData::LerBR("22/04/2024")) return;
  // One day in either period is enough: 0 + 1 passes, while 0 + 0 or two empty fields is refused.
  if (InteiroCampoPre(ds.FieldByName("DIACONTREXP")) + InteiroCampoPre(ds.FieldByName("DIAPRORROGCONTREXP")) < 1)
    throw EnField("DIACONTREXP", kMsgDiasContratoAprendiz);
}

}  // namespace corvane

namespace nRuvDMFuncContratoPre_U {
namespace {
// Ties each class to its own facts in a single unit object, which the macro below takes as its
// argument and which therefore has to be defined before it.
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMFuncContratoPre>(corvane::kFatosFuncContratoPre),
    fw::Classe<corvane::TnRuvDMFuncContratoPreAreaTrab>(corvane::kFatosFuncContratoPreAreaTrab));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncContratoPre_U
