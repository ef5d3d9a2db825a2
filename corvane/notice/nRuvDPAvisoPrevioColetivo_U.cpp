#include "nRuvDPAvisoPrevioColetivo_U.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMAvisoPrevRescColet_U.h"
#include "nRuvDMFUNCAVISOPREVIO_U.h"
#include "nScrollBoxGridNotif_U.h"
#include "platform/framework/datasets/nEscritaProtegida_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nProgresso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nCondicaoIntervalo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/engine/nCalculoContainer_U.h"
#include "platform/payroll/engine/nChaveGerenteNotificacao_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"
#include "platform/payroll/rules/nRegrasFerias_U.h"
#include "platform/payroll/debts/nRotinasDebito_U.h"
#include "platform/payroll/rules/nSituacaoFuncionario_U.h"
#include "platform/report/nRelatoriosPorNome_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace corvane {

using namespace fw;
using namespace report;
using namespace payroll;

namespace {

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosAvisoPrevioColetivo{.categoria = menu::kRescisoes,
                                                  .caption = kCaptionAvisoPrevioColetivo,
                                                  .ordem = 20,
                                                  .areaTrabalho = kAreaTrabalhoRescisao};

using B = TnBotaoWizard;

// The workers of a batch: its members, with their admission and name.
constexpr const char* kSQLRescisaoColetivaLoteAvisoPrevioColetivo =
    "SELECT F.CODIGOFUNCCONTR, F.DATAADM, P.NOMEFUNC FROM AVISOPREVRESCCOLETFUNC L JOIN FUNCCONTRATO F ON "
    "F.CODIGOEMPRESA = L.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = L.CODIGOFUNCCONTR JOIN FUNCPESSOA P ON "
    "P.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA WHERE L.CODIGOEMPRESA = :E AND L.LOTEAVPREVRESCCOLET = :L "
    "ORDER BY F.CODIGOFUNCCONTR";
// The worker of a contract as the checks read him.
constexpr const char* kSQLFuncionario =
    "SELECT P.NOMEFUNC, F.DATAADM, F.DATADEM FROM FUNCCONTRATO F JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = "
    "F.CODIGOFUNCPESSOA WHERE F.CODIGOEMPRESA = :E AND F.CODIGOFUNCCONTR = :C";
constexpr const char* kSQLTemAviso =
    "SELECT 1 FROM FUNCAVISOPREVIO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C";
// The notice of the batch's worker (its batch membership by the relation).
constexpr const char* kSQLAvisoDoLote =
    "SELECT A.* FROM FUNCAVISOPREVIO A WHERE A.CODIGOEMPRESA = :E AND A.CODIGOFUNCCONTR = :C AND EXISTS (SELECT 1 "
    "FROM LOTERESCISAO L WHERE L.CODIGOEMPRESA = A.CODIGOEMPRESA AND L.CODIGOFUNCCONTR = A.CODIGOFUNCCONTR AND "
    "L.TIPORESCISAO = 0 AND L.LOTE = :L) ORDER BY A.COMPLEMENTAR, A.SEQ";
constexpr const char* kSQLLoteAvisoPrevioColetivo =
    "SELECT ORIGEM, ESTADO FROM AVISOPREVRESCCOLET WHERE CODIGOEMPRESA = :E AND LOTEAVPREVRESCCOLET = :L";

// The fields each worker keeps of his own when the template is copied: the
// key of his notice and what the notice rules derived for him.
bool CampoProprioDoFuncionario(const std::string& nome) {
  for (const char* c : {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "COMPLEMENTAR", "SEQ", "DIASAVISOTRAB", "DIASAVINDEN",
                        "DIASAVREAV", "SALDOFGTS", "SALFINAL"})
    if (IguaisSemCaixa(nome, c)) return true;
  return false;
}

// The fields the template's screen does not offer: each worker's own.
constexpr const char* kCamposOcultosTemplate[] = {"CodigoFuncContr", "SALDOFGTS",     "CODIGOSAQUE",   "TIPOAFASTSEFIP",
                                                  "TIPOAFASTRAIS",   "TIPOAFASTCAGED", "SALFINAL",      "DIASAVISOTRAB",
                                                  "DIASAVINDEN",     "DIASAVREAV"};

TnTextoCentrado TextoCinza(std::string texto, int tamanho) {
  return {.texto = std::move(texto), .cor = "grey", .negrito = true, .tamanho = tamanho};
}

// The progress of the wizard's making, shown until it is made or fails.
struct TnProgressoPassos {
  TnFraProgresso barra;
  TnProgressoPassos() { barra.MostrarSimples(); }
  void Texto(const std::string& t) { barra.MostrarTexto(t); }
};

}  // namespace

// ---------------------------------------------------------------- texts

std::string FiltroLookupLote(const std::string& filtro) {
  const std::string proprio = std::string(ApararEspacos(filtro));
  return proprio.empty() ? kFiltroLoteAvisoPrevio : proprio + " AND " + kFiltroLoteAvisoPrevio;
}

std::string TextoFuncionarioNaoEncontrado(int contrato, const std::string& nome) {
  return "Funcionário " + std::to_string(contrato) + " " + nome + " Não encontrado para alteração.";
}

std::string TextoFalhaFuncionario(int contrato, const std::string& nome, const std::string& mensagem) {
  return std::to_string(contrato) + " " + nome + " -> " + mensagem;
}

std::string TextoSucessoColetivo(bool novoLote) {
  return std::string("Aviso Prévio ") + (novoLote ? "Gerado" : "Atualizado") + " com sucesso";
}

// ---------------------------------------------------------------- life cycle

TnRuvDPAvisoPrevioColetivo::TnRuvDPAvisoPrevioColetivo() = default;
TnRuvDPAvisoPrevioColetivo::~TnRuvDPAvisoPrevioColetivo() { Desmontar(); }

void TnRuvDPAvisoPrevioColetivo::DataModuleCreate() {
  TnDMPowerParamTab::DataModuleCreate();
  CriarListaFuncionarios();
  AddTab(kTabParametros, "Parâmetros");
  // The wizard's tab: "Aviso Prévio ( &2 )", its place counted from 1.
  AddTab(FTabParam, "Aviso Prévio ( &" + std::to_string(NomesTabs().size() + 1) + " )");
  SetTemAlteracoes(false);
  TnpqParamItem& empresa = Param(kParamEmpresa);
  if (empresa.Valor().EhNulo()) empresa.SetAsInteger(PegarEmpresaAtiva());
}

void TnRuvDPAvisoPrevioColetivo::DataModuleDestroy() {
  Desmontar();
  TnDMPowerParamTab::DataModuleDestroy();
}

void TnRuvDPAvisoPrevioColetivo::CriarParametros() {
  TnDMPowerParamTab::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddSeparador(kCaptionAvisoPrevioColetivo);
  p.AddItemEntrada(kParamLote, "Lote (Editar)", "LOTEAVPREVRESCCOLET")
      .SetPosicao(0)
      .SetHint("Informe o Lote do Aviso Prévio Coletivo para Editar o Aviso Prévio Coletivo");
  p.AddItem(kParamEstab, "Filial", {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao).SetPosicao(5);
  p.AddItem(kParamClassifOrgan, "Organograma", {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao)
      .SetPosicao(10);
  p.AddItem(kParamFuncContr, "Contrato", {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao).SetPosicao(20);
  p.AddItem(kParamSind, "Sindicato", {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao).SetPosicao(30);
  p.AddItem(kParamOpcaoFinalizar, "Finalizar", {TnTipoCampo::String, 20}, TnControleParam::CheckList)
      .SetNomesValores("Gerar Notificações=0;Gerar Relatórios Aviso Prévio=1")
      .SetPosicao(40)
      .SetHint("Selecione para gerar as Notificações e ou Relatórios do Aviso Prévio");
  p.AddItemEntrada(kParamEmpresa, "Empresa", "CODIGOEMPRESA").SetPosicao(50).SetRequired(true);
}

// A batch to edit leaves only the final choices open.
void TnRuvDPAvisoPrevioColetivo::ParamChange(const TnpqParamItem& item) {
  TnDMPowerParamTab::ParamChange(item);
  if (!IguaisSemCaixa(item.Alias(), kParamLote)) return;
  const bool livre = item.EhNulo();
  for (const char* alias : {kParamEstab, kParamClassifOrgan, kParamFuncContr, kParamSind, kParamEmpresa})
    Params().EdEnabledField(alias, livre);
}

// ---------------------------------------------------------------- the worker list

void TnRuvDPAvisoPrevioColetivo::CriarListaFuncionarios() {
  nClientDataSet = std::make_unique<TnClientDataSet>();
  TnClientDataSet& ds = *nClientDataSet;
  ds.Name = "nClientDataSet";
  ds.AdicionarCampo("CodigoEmpresa", {TnTipoCampo::Integer}).Visible = false;
  TnField& contrato = ds.AdicionarCampo("CodigoFuncContr", {TnTipoCampo::Integer});
  contrato.DisplayLabel = "Contrato";
  contrato.ConstraintErrorMessage = kMsgFuncionarioJaLancado;
  ds.AdicionarCampo("NomeFunc", {TnTipoCampo::String, 100}).DisplayLabel = "Nome";
  TnField& adm = ds.AdicionarCampo("DataAdm", {TnTipoCampo::Date});
  adm.DisplayLabel = "Data Admissão";
  adm.DisplayFormat = "dd/mm/yyyy";
  TnField& salario = ds.AdicionarCampo("Salario", {TnTipoCampo::FMTBCD, 0, 18, 2});
  salario.DisplayLabel = "Salario Contratual";
  salario.DisplayFormat = "#,##0.00";
  salario.Visible = false;
  ds.AdicionarCampo("Situacao", {TnTipoCampo::String, 255}).DisplayLabel = "Situação";
  ds.AdicionarCampo("Color", {TnTipoCampo::Integer}).Visible = false;
  ds.CreateDataSet();
  ds.AddIndex("CHAVE", "CodigoEmpresa;CodigoFuncContr", {.unique = true});
  ds.BeforeInsert += [this](TnClientDataSet&) { nClientDataSetBeforeInsert(); };
  ds.AfterInsert += [this](TnClientDataSet&) { nClientDataSetAfterInsert(); };
  ds.BeforePost += [this](TnClientDataSet&) { nClientDataSetBeforePost(); };
  ds.AfterPost += [this](TnClientDataSet&) { nClientDataSetAfterPost(); };
  ds.BeforeDelete += [this](TnClientDataSet&) { nClientDataSetBeforeDelete(); };
}

void TnRuvDPAvisoPrevioColetivo::nClientDataSetBeforeInsert() {
  if (!PermitirInserir) Abort();
}

void TnRuvDPAvisoPrevioColetivo::nClientDataSetAfterInsert() {
  nClientDataSet->FieldByName("CodigoEmpresa").DefinirValor(TnValor(FCodigoEmpresa));
}

// A worker typed into the list: once, with a name, without a notice and
// without a dismissal.
void TnRuvDPAvisoPrevioColetivo::nClientDataSetBeforePost() {
  if (!PermitirValidacoesBeforePost) return;
  TnClientDataSet& ds = *nClientDataSet;
  TMapFunc& mapa = PegarMapa<TMapFunc>(ds);
  if (mapa.CodigoFuncContr->EhNulo()) {
    if (ds.State() == TnDataSetState::dsInsert) ds.Cancel();
    else ds.Delete();
    Abort();
  }
  const int contrato = mapa.CodigoFuncContr->ComoInteger();
  const bool mudou = ds.State() == TnDataSetState::dsInsert || mapa.CodigoFuncContr->OldValue().EhNulo() ||
                     mapa.CodigoFuncContr->OldValue().ComoInteger() != contrato;
  if (mudou && std::find(FListaFuncs.begin(), FListaFuncs.end(), contrato) != FListaFuncs.end()) {
    ds.Cancel();
    Abort();
  }
  TnDMConexao& con = Contexto().Conexao();
  auto func = con.Abrir(kSQLFuncionario, {{"E", FCodigoEmpresa}, {"C", contrato}});
  if (func->IsEmpty() || func->FieldByName("NOMEFUNC").ComoString().empty())
    throw EnField("CodigoFuncContr", kMsgFuncionarioInvalido);
  if (!con.Abrir(kSQLTemAviso, {{"E", FCodigoEmpresa}, {"C", contrato}})->IsEmpty())
    throw EnField("CodigoFuncContr", kMsgFuncionarioComAviso);
  if (!func->FieldByName("DATADEM").EhNulo()) throw EnField("CodigoFuncContr", kMsgFuncionarioComRescisao);
  const TnValor adm = func->FieldByName("DATAADM").Valor();
  DefinirValorProtegido(*mapa.NomeFunc, func->FieldByName("NOMEFUNC").Valor());
  DefinirValorProtegido(*mapa.DataAdm, adm.EhNulo() ? TnValor(TnData()) : adm);
  PreencherSituacao(contrato);
}

void TnRuvDPAvisoPrevioColetivo::nClientDataSetAfterPost() {
  const int contrato = PegarMapa<TMapFunc>(*nClientDataSet).CodigoFuncContr->ComoInteger();
  if (std::find(FListaFuncs.begin(), FListaFuncs.end(), contrato) == FListaFuncs.end())
    FListaFuncs.push_back(contrato);
}

void TnRuvDPAvisoPrevioColetivo::nClientDataSetBeforeDelete() {
  if (nMessageDlg(kPerguntaExcluirFuncionario, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0) Abort();
  const TnField* campo = PegarMapa<TMapFunc>(*nClientDataSet).CodigoFuncContr;
  if (campo->EhNulo()) return;
  std::erase(FListaFuncs, campo->ComoInteger());
}

// The salary, situation and colour of the row's worker, now.
void TnRuvDPAvisoPrevioColetivo::PreencherSituacao(int contrato) {
  TnClientDataSet& ds = *nClientDataSet;
  const TnData hoje = TnData::Hoje();
  DefinirValorProtegido(ds.FieldByName("Salario"), TnValor(payroll::PegarSalarioContratualFuncionario(FCodigoEmpresa, contrato, hoje)));
  const TnSituacaoFuncionario situacao = PegarSituacaoFuncionario(FCodigoEmpresa, contrato, hoje);
  DefinirValorProtegido(ds.FieldByName("Situacao"), TnValor(situacao.texto.empty() ? std::string("Normal") : situacao.texto));
  DefinirValorProtegido(ds.FieldByName("Color"), TnValor(situacao.cor));
}

void TnRuvDPAvisoPrevioColetivo::AdicionarFuncionario(int contrato, TnData dataAdm, const std::string& nome) {
  TnClientDataSet& ds = *nClientDataSet;
  ds.Append();
  ds.FieldByName("CodigoEmpresa").DefinirValor(TnValor(FCodigoEmpresa));
  ds.FieldByName("CodigoFuncContr").DefinirValor(TnValor(contrato));
  DefinirValorProtegido(ds.FieldByName("NomeFunc"), TnValor(nome));
  DefinirValorProtegido(ds.FieldByName("DataAdm"), TnValor(dataAdm));
  PreencherSituacao(contrato);
  ds.Post();
}

// The workers of the batch edited, or those of the company the panel
// chooses that have neither a notice nor a dismissal.
void TnRuvDPAvisoPrevioColetivo::PreencherListaFuncionarios() {
  TnClientDataSet& ds = *nClientDataSet;
  ds.EsvaziarLinhas();
  FListaFuncs.clear();
  std::unique_ptr<TnClientDataSet> funcs;
  TnDMConexao& con = Contexto().Conexao();
  if (FLote != 0) {
    funcs = con.Abrir(kSQLRescisaoColetivaLoteAvisoPrevioColetivo, {{"E", FCodigoEmpresa}, {"L", FLote}});
  } else {
    TnParametros p;
    std::string sql =
        "SELECT F.CODIGOFUNCCONTR, F.DATAADM, F.DATAOPCAOFGTS, P.NOMEFUNC FROM FUNCCONTRATO F JOIN FUNCPESSOA P ON "
        "P.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA LEFT JOIN FUNCSINDICATO FS ON FS.CODIGOEMPRESA = F.CODIGOEMPRESA "
        "AND FS.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND " +
        CondicaoVigente({.tabela = "FUNCSINDICATO",
                         .coluna = "DATAINICIAL",
                         .linha = "FS",
                         .sub = "S2",
                         .chaves = ChavesContrato("F")}) +
        " LEFT JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = F.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR "
        "AND " +
        CondicaoVigente(
            {.tabela = "FUNCLOCAL", .coluna = "DATATRANSF", .linha = "FL", .sub = "L2", .chaves = ChavesContrato("F")}) +
        " LEFT JOIN ESTAB E ON E.CODIGOEMPRESA = FL.CODIGOEMPRESA AND "
        "E.CODIGOESTAB = FL.CODIGOESTAB WHERE F.CODIGOEMPRESA = :pEmpresa AND F.DATADEM IS NULL AND NOT EXISTS "
        "(SELECT 1 FROM FUNCAVISOPREVIO A WHERE A.CODIGOEMPRESA = F.CODIGOEMPRESA AND A.CODIGOFUNCCONTR = "
        "F.CODIGOFUNCCONTR)";
    p.Adicionar("pEmpresa", FCodigoEmpresa);
    sql += CondicaoIntervalo("FL.CODIGOESTAB", GetControlValues(kParamEstab), kInclusaoInteiro, "pEstab", p);
    sql += CondicaoIntervalo("FL.CLASSIFORGAN", GetControlValues(kParamClassifOrgan), kInclusaoTexto, "pOrgan", p);
    sql += CondicaoIntervalo("FS.CODIGOSIND", GetControlValues(kParamSind), kInclusaoInteiro, "pSind", p);
    sql += CondicaoIntervalo("F.CODIGOFUNCCONTR", GetControlValues(kParamFuncContr), kInclusaoInteiro, "pContr", p);
    sql += " ORDER BY F.CODIGOFUNCCONTR";
    funcs = con.Abrir(sql, p);
  }
  PermitirInserir = true;
  PermitirValidacoesBeforePost = false;
  for (funcs->First(); !funcs->Eof(); funcs->Next()) {
    const TnValor adm = funcs->FieldByName("DATAADM").Valor();
    AdicionarFuncionario(funcs->FieldByName("CODIGOFUNCCONTR").ComoInteger(), adm.EhNulo() ? TnData() : adm.ComoData(),
                         funcs->FieldByName("NOMEFUNC").ComoString());
  }
  ds.First();
  PermitirValidacoesBeforePost = true;
  FFinalizou = ds.IsEmpty();
}

// A new batch takes workers typed by hand; an edited one is a list.
void TnRuvDPAvisoPrevioColetivo::ConfigurarGrade() {
  TnClientDataSet& ds = *nClientDataSet;
  const bool novo = FLote == 0;
  PermitirInserir = novo;
  PermitirValidacoesBeforePost = novo;
  ds.ReadOnly = !novo;
  ds.FieldByName("Salario").Visible = false;
  for (const char* campo : {"DataAdm", "Situacao", "NomeFunc"}) ds.FieldByName(campo).ReadOnly = true;
  // The faces type workers in and take them out as the desktop grid does.
  if (FFrmWizard && FFrmWizard->QuantidadePaginas() > 0)
    FFrmWizard->Pagina(0).SetEdicaoGrade({.inserir = novo, .alterar = novo, .excluir = novo});
}

std::string TnRuvDPAvisoPrevioColetivo::JuntarFuncionarios() const {
  std::string texto;
  TnClientDataSet& ds = *nClientDataSet;
  for (ds.First(); !ds.Eof(); ds.Next()) {
    if (!texto.empty()) texto += ";";
    texto += std::to_string(ds.FieldByName("CodigoFuncContr").ComoInteger());
  }
  ds.First();
  return texto;
}

// ---------------------------------------------------------------- the run of the panel

int TnRuvDPAvisoPrevioColetivo::EstadoDoLote(int lote) {
  auto ds = Contexto().Conexao().Abrir(kSQLLoteAvisoPrevioColetivo, {{"E", Param(kParamEmpresa).AsInteger()}, {"L", lote}});
  if (ds->IsEmpty()) return -1;
  if (ds->FieldByName("ESTADO").ComoInteger() > 0) return ds->FieldByName("ESTADO").ComoInteger();
  return ds->FieldByName("ORIGEM").ComoInteger() == kOrigemLoteAvisoPrevio ? 0 : -1;
}

void TnRuvDPAvisoPrevioColetivo::Executar() {
  if (FFrmWizard && TabAtiva() == FTabParam) return;  // the wizard is on
  TnDMPowerParamTab::Executar();
  const TnpqParamItem& lote = Param(kParamLote);
  if (!lote.EhNulo()) {
    const int estado = EstadoDoLote(lote.AsInteger());
    if (estado != 0) {
      SetTabAtiva(kTabParametros);
      throw EnParam(kParamLote, estado > 0 ? kMsgLoteComRescisao : kMsgLoteInexistente);
    }
  }
  Desmontar();
  FFinalizou = false;
  TnProgressoPassos progresso;
  progresso.Texto("Criando Aviso Prévio Coletivo ...");
  FCodigoEmpresa = Param(kParamEmpresa).AsInteger();
  const std::string opcoes = GetControlValues(kParamOpcaoFinalizar);
  FExibirNotificacoes = BitLigado(opcoes, 0);
  FExibirRelatorio = BitLigado(opcoes, 1);
  FLote = lote.EhNulo() ? 0 : lote.AsInteger();
  try {
    CriarWizard();
    progresso.Texto("Buscando Funcionários ...");
    CriarPaginaFuncionarios();
    progresso.Texto("Criando Página: Dados do Aviso Prévio ...");
    CriarPaginaDados();
    progresso.Texto("Criando Página: Confirmação ...");
    CriarPaginaConfirmacao();
    progresso.Texto("Criando Página: Execução ...");
    CriarPaginaExecucao();
    if (FExibirNotificacoes) {
      progresso.Texto("Criando Página: Notificações ...");
      CriarPaginaNotificacoes();
    }
    if (FExibirRelatorio) {
      progresso.Texto("Criando Página: Relatório ...");
      CriarPaginaRelatorio();
    }
    PreencherListaFuncionarios();
    ConfigurarGrade();
    progresso.Texto("Exibindo ...");
    desmontando_ = true;  // the wizard's own tab change asks nothing
    SetTabAtiva(FTabParam);
    desmontando_ = false;
    FFrmWizard->Mostrar(0);
  } catch (...) {
    desmontando_ = false;
    Desmontar();
    SetTabAtiva(kTabParametros);
    throw;
  }
}

// ---------------------------------------------------------------- the wizard

void TnRuvDPAvisoPrevioColetivo::CriarWizard() {
  FFrmWizard = std::make_unique<TnFrmWizard>(this);
  FFrmWizard->maximizado = true;
  FFrmWizard->larguraPainelLateral = 230;
  FFrmWizard->OnActivePageChanged = [this] {
    FFrmWizard->nextPadrao = false;
    FFrmWizard->finishPadrao = false;
  };
  FFrmWizard->OnFinishButtonClick = [this] {
    Desmontar();
    SetTabAtiva(kTabParametros);
  };
}

void TnRuvDPAvisoPrevioColetivo::CriarPaginaFuncionarios() {
  TnPaginaWizard& pagina = FFrmWizard->InsertInNewPage(
      TnConteudoWizard::Grade(*nClientDataSet),
      TnItem("Funcionários", "Funcionários para Cadastrar Aviso Prévio",
             "Permitido Inserir(Down), Excluir(Ctrl+Del) Funcionários"),
      {B::Next}, {B::Next});
  pagina.OnEnterPage = [this] {
    PermitirInserir = FLote == 0;
    PermitirValidacoesBeforePost = true;
    ConfigurarGrade();
  };
  pagina.OnNextButtonClick = [this](bool&) {
    nClientDataSet->CheckBrowseMode();
    if (nClientDataSet->IsEmpty()) throw std::runtime_error(kMsgNenhumFuncionario);
  };
}

void TnRuvDPAvisoPrevioColetivo::CriarTemplate() {
  auto* dm = dynamic_cast<TnRuvDMFUNCAVISOPREVIO*>(
      &InstanciasDM(Contexto()).CriarDMNovo(kClasseAvisoPrevioDoColetivo, nullptr, kSufixoTemplateColetivo));
  if (!dm) throw std::logic_error(std::string("Classe não registrada: ") + kClasseAvisoPrevioDoColetivo);
  FDmAvisoPrev = dm;
  dm->SetColetivo(TnTipoColetivo::tnColetivo);
  for (const char* campo : kCamposOcultosTemplate) dm->EdVisibleField(campo, false);
  dm->EdEnabledField("FGTSMESANT", false);
  // The wizard posts the row through its own pages: of the screen's actions
  // only typing into the row stays.
  for (TnAction& acao : dm->ActionsDataSet())
    acao.SetEnabled(IguaisSemCaixa(acao.Nome(), NomeDataSetAction(TnDataSetAction::Edit)));
}

void TnRuvDPAvisoPrevioColetivo::CriarPaginaDados() {
  CriarTemplate();
  TnPaginaWizard& pagina = FFrmWizard->InsertInNewPage(
      TnConteudoWizard::Formulario(*FDmAvisoPrev),
      TnItem("Funcionários", "Preenchimento do Aviso Prévio",
             "Os dados informados serão replicados para todos os funcionários selecionados"),
      {B::Back, B::Next}, {B::Back, B::Next});
  pagina.OnEnterPage = [this] { EntrarDados(); };
  pagina.OnNextButtonClick = [this](bool&) { AvancarDados(); };
  pagina.OnBackButtonClick = [this](bool&) { VoltarDados(); };
}

// The template's row: the first worker's contract for a new batch, a copy
// of the first worker's notice for an edited one.
void TnRuvDPAvisoPrevioColetivo::EntrarDados() {
  FFuncs = JuntarFuncionarios();
  TnClientDataSet& tpl = FDmAvisoPrev->nClientDataSet();
  if (!tpl.Active()) tpl.Open();
  if (tpl.EmEdicao() || !tpl.IsEmpty()) return;
  const int primeiro = nClientDataSet->FieldByName("CodigoFuncContr").ComoInteger();
  if (FLote == 0) {
    tpl.Append();
    tpl.FieldByName("CODIGOEMPRESA").DefinirValor(TnValor(FCodigoEmpresa));
    DigitarCampo(*FDmAvisoPrev, "CODIGOFUNCCONTR", std::to_string(primeiro));
    return;
  }
  auto aviso =
      Contexto().Conexao().Abrir(kSQLAvisoDoLote, {{"E", FCodigoEmpresa}, {"C", primeiro}, {"L", FLote}});
  if (aviso->IsEmpty()) throw std::runtime_error(kMsgLoteEditarNaoEncontrado);
  tpl.Append();
  for (int i = 0; i < aviso->FieldCount(); ++i) {
    const TnField& origem = aviso->Fields(i);
    if (origem.EhNulo()) continue;
    if (TnField* alvo = tpl.FindField(origem.Nome()); alvo && !alvo->Calculado() && !alvo->ReadOnly)
      alvo->DefinirValor(origem.Valor());
  }
  if (tpl.FieldByName("FGTSMESANT").EhNulo()) tpl.FieldByName("FGTSMESANT").DefinirValor(TnValor(1));
  tpl.Post();
}

void TnRuvDPAvisoPrevioColetivo::AvancarDados() {
  TnClientDataSet& tpl = FDmAvisoPrev->nClientDataSet();
  if (!tpl.EmEdicao() && tpl.IsEmpty()) return;
  const TnField& resc = tpl.FieldByName("DATARESC");
  FDataRescisao = resc.EhNulo() ? TnData() : resc.ComoData();
  const TnField& tipo = tpl.FieldByName("AVISOPREVIO");
  if (!tipo.EhNulo() && tipo.ComoInteger() > 2) throw EnField("AVISOPREVIO", kMsgTipoAvisoColetivo);
  if (!FDataRescisao.EhZero()) {
    TnParametros p;
    std::string condicao =
        "P.CODIGOTIPOCALC = 1 AND P.DATAINICIALFOLHA <= :D1 AND P.DATAFINALFOLHA >= :D2 AND C.CODIGOEMPRESA = :E";
    p.Adicionar("D1", FDataRescisao);
    p.Adicionar("D2", FDataRescisao);
    p.Adicionar("E", FCodigoEmpresa);
    condicao += CondicaoIntervalo("C.CODIGOFUNCCONTR", GetControlValues(kParamFuncContr), kInclusaoInteiro, "pC", p);
    if (PegarTemRegistro("CALCULOEVENTO C JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = C.CODIGOEMPRESA AND "
                         "P.CODIGOPERCALCULO = C.CODIGOPERCALCULO",
                         "C.CODIGOFUNCCONTR", condicao, p))
      throw EnField("DATARESC", kMsgCalculoNoMesColetivo);
  }
  // The template is posted with the screen's checks and kept in memory: it
  // is never stored, nor turned into the first worker's termination.
  if (tpl.EmEdicao()) tpl.Post();
}

void TnRuvDPAvisoPrevioColetivo::VoltarDados() {
  TnClientDataSet& tpl = FDmAvisoPrev->nClientDataSet();
  if (tpl.EmEdicao()) tpl.Cancel();
}

void TnRuvDPAvisoPrevioColetivo::CriarPaginaConfirmacao() {
  FFrmWizard->InsertInNewPage(TnConteudoWizard::Texto(TextoCinza(kTextoConfirmacaoColetivo, 15)),
                              TnItem("Confirmação", "Confirmação de Gravação do Aviso Prévio Coletivo",
                                     "Confirmar se deseja iniciar o Cadastro do Aviso Prévio Coletivo"),
                              {B::Back, B::Next}, {B::Back, B::Next});
}

void TnRuvDPAvisoPrevioColetivo::CriarPaginaExecucao() {
  TnBotoesWizard visiveis{B::Back};
  visiveis.Por(SegueAposExecucao() ? B::Next : B::Finish, true);
  TnPaginaWizard& pagina = FFrmWizard->InsertInNewPage(
      TnConteudoWizard::Resumo(),
      TnItem("Gravação", "Gravação do Aviso Prévio Coletivo", "Executa a gravação do Aviso Prévio Coletivo"),
      {B::Back}, visiveis);
  pagina.OnEnterPage = [this, &pagina] { ExecutarGravacao(pagina.Resumo()); };
}

// ---------------------------------------------------------------- the writing

// Everything of one run in one transaction 1: the notices, the batch.
void TnRuvDPAvisoPrevioColetivo::ExecutarGravacao(TnResumoWizard& resumo) {
  resumo.Limpar();
  TnDMConexao& con = Contexto().Conexao();
  const int loteAntes = FLote;
  con.StartTransaction(1);
  try {
    resumo.Adicionar("Gerando Aviso Prévio para...", TnCorResumo::Padrao, true);
    GravarAvisos(resumo);
    if (FLote == 0) {
      resumo.Adicionar("Gerando Lote Aviso Prévio...", TnCorResumo::Padrao, true);
      GravarLote();
    }
    con.Commit(1);
    FFinalizou = !SegueAposExecucao();
  } catch (const std::exception& e) {
    if (con.InTransaction(1)) con.RollBack(1);
    FLote = loteAntes;  // a batch written by this run is gone with it
    resumo.Adicionar(kMsgAvisoComProblemas, TnCorResumo::Vermelho, true, true);
    resumo.Adicionar("Motivo:", TnCorResumo::Padrao, true);
    resumo.Adicionar(e.what());
  }
  for (const char* classe : {"TnRuvDMAvisoPrevRescColet", "TnRuvDCAvisoPrevRescColet", "TnRuvDMAvisoPrevRescColetFunc",
                             "TnRuvDCAvisoPrevRescColetFunc", "TnRuvDMFuncAvisoPrevio", "TnRuvDCFuncAvisoPrevio"})
    try {
      AtualizarDM(classe, FCodigoEmpresa);
    } catch (...) {
    }
}

// One notice per worker through the writer, each with the template's
// values and his own days, balance and final salary.
void TnRuvDPAvisoPrevioColetivo::GravarAvisos(TnResumoWizard& resumo) {
  TnInstanciasDM& instancias = InstanciasDM(Contexto());
  auto* gravador = dynamic_cast<TnRuvDMFUNCAVISOPREVIO*>(
      &instancias.PrepararDM(kClasseAvisoPrevioDoColetivo, kSufixoGravacaoColetivo));
  if (!gravador) throw std::logic_error(std::string("Classe não registrada: ") + kClasseAvisoPrevioDoColetivo);
  struct TnFinal {
    TnInstanciasDM& instancias;
    TnRuvDMFUNCAVISOPREVIO* dm;
    ~TnFinal() { instancias.DestruirDM(dm); }
  } final{instancias, gravador};
  const bool novo = FLote == 0;
  gravador->SetColetivo(TnTipoColetivo::tnIndividual);
  TnParametros p;
  p.Adicionar("E", FCodigoEmpresa);
  const std::string sql = "SELECT T.*, CAST(NULL AS DATE) AS DATAFINALAVWEB FROM FUNCAVISOPREVIO T WHERE "
                          "T.CODIGOEMPRESA = :E" +
                          CondicaoIntervalo("T.CODIGOFUNCCONTR", FFuncs, kInclusaoInteiro, "pC", p) +
                          " ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPLEMENTAR, T.SEQ";
  gravador->AbrirComSQL(sql, p);
  TnClientDataSet& ds = gravador->nClientDataSet();
  const TnClientDataSet& tpl = FDmAvisoPrev->nClientDataSet();
  TnFraProgresso progresso;
  progresso.MostrarSimples();
  progresso.ConfigurarProgressoTotal(nClientDataSet->RecordCount());
  bool falhou = false;
  TnClientDataSet& funcs = *nClientDataSet;
  for (funcs.First(); !funcs.Eof(); funcs.Next()) {
    TMapFunc& mapa = PegarMapa<TMapFunc>(funcs);
    const int contrato = mapa.CodigoFuncContr->ComoInteger();
    const std::string nome = mapa.NomeFunc->ComoString();
    progresso.IncProgressoTotal(std::to_string(contrato) + " " + nome);
    resumo.Adicionar(" - " + nome, TnCorResumo::Azul);
    try {
      if (!novo) {
        if (!ds.Locate("CODIGOEMPRESA;CODIGOFUNCCONTR", {TnValor(FCodigoEmpresa), TnValor(contrato)}))
          throw std::runtime_error(TextoFuncionarioNaoEncontrado(contrato, nome));
        ds.Edit();
      } else {
        ds.Append();
      }
      TnField& campoContrato = ds.FieldByName("CODIGOFUNCCONTR");
      ds.FieldByName("CODIGOEMPRESA").DefinirValor(funcs.FieldByName("CodigoEmpresa").Valor());
      campoContrato.DefinirValor(TnValor(contrato));
      // A new notice is the worker's next one (the row was numbered before
      // it had his contract).
      if (novo) ds.FieldByName("SEQ").DefinirValor(TnValor(ProximaSequenciaAviso(contrato)));
      // Only what differs is typed: an unchanged kind asks nothing.
      for (const char* campo : {"AVISOPREVIO", "CODIGOCAUSA", "DATARESC", "DATAAVPREVIO"})
        if (TnField& destino = ds.FieldByName(campo); destino.Valor() != tpl.FieldByName(campo).Valor())
          destino.DefinirValor(tpl.FieldByName(campo).Valor());
      gravador->ConfigurarCampo(&campoContrato);
      gravador->AjustarCamposAvisoPrevio(false);
      gravador->ConfiguraAvisoPrevio(&campoContrato);
      for (int i = 0; i < ds.FieldCount(); ++i) {
        TnField& campo = ds.Fields(i);
        if (campo.Calculado() || campo.ReadOnly || CampoProprioDoFuncionario(campo.Nome())) continue;
        if (const TnField* origem = tpl.FindField(campo.Nome());
            origem && !origem->Calculado() && campo.Valor() != origem->Valor())
          campo.DefinirValor(origem->Valor());
      }
      ds.Post();
      if (ds.ApplyUpdates(-1) > 0)
        throw std::runtime_error(novo ? kMsgFuncionarioPodeTerAviso : kMsgErroAtualizarFuncionarios);
    } catch (const std::exception& e) {
      falhou = true;
      resumo.Adicionar(TextoFalhaFuncionario(contrato, nome, e.what()), TnCorResumo::Vermelho);
      // Nothing of this worker goes with the next one.
      if (ds.EmEdicao()) ds.Cancel();
      if (ds.ChangeCount() > 0) ds.CancelUpdates();
    }
  }
  funcs.First();
  if (falhou) throw std::runtime_error(kMsgGravacaoComErros);
  resumo.Adicionar(TextoSucessoColetivo(novo), TnCorResumo::Verde, true);
}

int TnRuvDPAvisoPrevioColetivo::ProximaSequenciaAviso(int contrato) {
  return static_cast<int>(PegarProximoCodigo(Contexto().Conexao(), "FUNCAVISOPREVIO", "SEQ",
                                             "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND COMPLEMENTAR = 1",
                                             {{"E", FCodigoEmpresa}, {"C", contrato}}));
}

// The new batch's header and its members, the next number of the company.
void TnRuvDPAvisoPrevioColetivo::GravarLote() {
  const TnValor pgto = FDmAvisoPrev->nClientDataSet().FieldByName("DATAPGTORESC").Valor();
  TnNovoLoteColetivo lote{.empresa = FCodigoEmpresa,
                          .dataResc = FDataRescisao,
                          .dataPgtoResc = pgto.EhNulo() ? TnValor(FDataRescisao) : pgto};
  TnClientDataSet& funcs = *nClientDataSet;
  for (funcs.First(); !funcs.Eof(); funcs.Next()) lote.contratos.push_back(funcs.FieldByName("CodigoFuncContr").ComoInteger());
  funcs.First();
  FLote = GravarNovoLoteColetivo(Contexto().Conexao(), lote);
}

// ---------------------------------------------------------------- notifications

void TnRuvDPAvisoPrevioColetivo::CriarPaginaNotificacoes() {
  dmPaginaNotif_ = dynamic_cast<TnDMClientDataSet*>(
      &InstanciasDM(Contexto()).PrepararDM(kClasseAvisoPrevRescColet, "_NotifColetivo"));
  FScrollBoxNotif = std::make_unique<TnScrollBoxGridNotif>(dmPaginaNotif_);
  TnBotoesWizard botoes{B::Start, B::Last};
  botoes.Por(FExibirRelatorio ? B::Next : B::Finish, true);
  TnPaginaWizard& pagina = FFrmWizard->InsertInNewPage(
      TnConteudoWizard::Texto({}),
      TnItem("Notificações", "Notificações do Aviso Prévio Coletivo", "Exibe as Notificações do Aviso Prévio"), botoes,
      botoes);
  pagina.SetCaption(B::Start, kCaptionBotaoSalvarXML);
  pagina.SetCaption(B::Last, kCaptionBotaoRelatorio);
  pagina.OnEnterPage = [this] { VerificarNotificacoes(); };
  pagina.OnStartButtonClick = [this](bool& parar) {
    parar = true;
    FScrollBoxNotif->SalvarXLM();
  };
  pagina.OnLastButtonClick = [this, &pagina](bool& parar) {
    parar = true;
    AlternarRelatorio(pagina);
  };
}

// The workers' notifications for the month of the notice's termination.
void TnRuvDPAvisoPrevioColetivo::VerificarNotificacoes() {
  TnPaginaWizard* pagina = FFrmWizard->PaginaAtiva();
  const TnClientDataSet& tpl = FDmAvisoPrev->nClientDataSet();
  const TnField& resc = tpl.FieldByName("DATARESC");
  if (!tpl.IsEmpty() && !resc.EhNulo()) FDataRescisao = resc.ComoData();
  payroll::TnRuvGerenteNotificacao& gerente = FScrollBoxNotif->GerenteNotificacao();
  FScrollBoxNotif->LimparNotificacoes();
  std::string falha;
  {
    payroll::TCalculoContainer container({.empresa = FCodigoEmpresa,
                                        .competencia = FDataRescisao.InicioDoMes(),
                                        .inicio = FDataRescisao.InicioDoMes(),
                                        .fim = FDataRescisao.FimDoMes(),
                                        .codigoEmpresa = GetControlValues(kParamEmpresa),
                                        .codigoEstab = GetControlValues(kParamEstab),
                                        .classifOrgan = GetControlValues(kParamClassifOrgan),
                                        .codigoSind = GetControlValues(kParamSind),
                                        .funcs = FFuncs,
                                        .horizonte = 60});
    container.SetDataReferencia(FDataRescisao);
    gerente.SetAcumular(true);
    TnFraProgresso progresso;
    progresso.MostrarSimples();
    progresso.ConfigurarProgressoTotal(nClientDataSet->RecordCount());
    try {
      container.Abrir();
      TnClientDataSet& funcs = *nClientDataSet;
      for (funcs.First(); !funcs.Eof(); funcs.Next()) {
        TMapFunc& mapa = PegarMapa<TMapFunc>(funcs);
        const int contrato = mapa.CodigoFuncContr->ComoInteger();
        progresso.IncProgressoTotal("Verificando Notificação para Funcionário" + mapa.NomeFunc->ComoString());
        container.SetContratoAtual(contrato);
        if (!container.LocalizarFuncionario(FCodigoEmpresa, contrato))
          throw std::runtime_error(payroll::kMsgFuncionarioNaoEncontrado);
        gerente.SetAcumular(true);
        gerente.LimparFiltros();
        gerente.AdicionarFiltro(std::make_unique<payroll::TnRuvNotFiltroContainer>(container));
        gerente.VerificarFiltros();
        gerente.GerarCDS();
      }
      nClientDataSet->First();
    } catch (const std::exception& e) {
      falha = e.what();
    }
    gerente.LimparFiltros();  // the filter reads the container, freed here
  }
  if (!falha.empty()) {
    pagina->SetConteudo(TnConteudoWizard::Texto(TextoCinza(falha, 20)));
    pagina->SetVisivel(B::Start, false);
    pagina->SetVisivel(B::Last, false);
  } else if (gerente.TemNotificacoes()) {
    pagina->SetVisivel(B::Start, true);
    pagina->SetVisivel(B::Last, true);
    pagina->SetCaption(B::Last, kCaptionBotaoRelatorio);
    FScrollBoxNotif->Notificar();
    pagina->SetConteudo(TnConteudoWizard::Formulario(*dmPaginaNotif_));
  } else {
    pagina->SetVisivel(B::Start, false);
    pagina->SetVisivel(B::Last, false);
    pagina->SetConteudo(TnConteudoWizard::Texto(TextoCinza(kMsgNenhumaNotificacao, 20)));
  }
  FFinalizou = !FExibirRelatorio;
}

// "Relatório" shows the notifications' report in place of the grids,
// "Tabelas" the grids again. The report finds the manager by its key in the
// user's context.
void TnRuvDPAvisoPrevioColetivo::AlternarRelatorio(TnPaginaWizard& pagina) {
  if (!FnFrmRelatNotif) {
    if (chaveGerente_.empty())
      chaveGerente_ = payroll::RegistrarGerenteNotificacao(Contexto(), FScrollBoxNotif->GerenteNotificacao());
    TnParametros p;
    p.Adicionar("pGerente", chaveGerente_);
    p.Adicionar("pCompet", FDataRescisao.ParaTextoBR());
    p.Adicionar("pCodigoEmresa", FCodigoEmpresa);
    AbrirRelatorio(kRelatorioNotificacao, std::move(p));
    FnFrmRelatNotif = true;
  }
  if (pagina.Conteudo().tipo == TnConteudoPagina::Relatorio) {
    pagina.SetConteudo(TnConteudoWizard::Formulario(*dmPaginaNotif_));
    pagina.SetCaption(B::Last, kCaptionBotaoRelatorio);
  } else {
    pagina.SetConteudo(TnConteudoWizard::Relatorio(kRelatorioNotificacao));
    pagina.SetCaption(B::Last, kCaptionBotaoTabelas);
  }
}

// ---------------------------------------------------------------- the letters

void TnRuvDPAvisoPrevioColetivo::CriarPaginaRelatorio() {
  TnPaginaWizard& pagina = FFrmWizard->InsertInNewPage(
      TnConteudoWizard::Relatorio({}),
      TnItem("Relatório", "Relatório do Aviso Prévio Coletivo", "Exibe o Relatório do Aviso Prévio"), {B::Finish},
      {B::Finish});
  pagina.OnEnterPage = [this, &pagina] {
    EmitirCartas();
    pagina.SetConteudo(TnConteudoWizard::Relatorio(relatorioAberto_));
  };
}

// The letter of the template's cause, for the batch.
void TnRuvDPAvisoPrevioColetivo::EmitirCartas() {
  const TnClientDataSet& tpl = FDmAvisoPrev->nClientDataSet();
  std::string sefip;
  if (!tpl.IsEmpty() && !tpl.FieldByName("CODIGOCAUSA").EhNulo()) {
    auto causa = Contexto().Conexao().Abrir("SELECT TIPOAFASTSEFIP FROM CAUSADEMISSAO WHERE CODIGOCAUSA = :C",
                                            {{"C", tpl.FieldByName("CODIGOCAUSA").ComoInteger()}});
    if (!causa->IsEmpty()) sefip = causa->Fields(0).ComoString();
  }
  TnParametros p;
  p.Adicionar("pEmpresaAtiva", FCodigoEmpresa);
  p.Adicionar("pLote", FLote);
  AbrirRelatorio(CartaAvisoDoCodigoSefip(sefip), std::move(p));
  FFinalizou = true;
}

void TnRuvDPAvisoPrevioColetivo::AbrirRelatorio(const std::string& nome, TnParametros parametros) {
  relatorioAberto_ = nome;
  parametrosRelatorio_ = std::move(parametros);
  AbrirRelatorioPorNome(nome, *this);
}

// ---------------------------------------------------------------- leaving

bool TnRuvDPAvisoPrevioColetivo::ConfirmarSaida() {
  if (FFinalizou || !FFrmWizard) return true;
  return nMessageDlg(kPerguntaDescartarWizard, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) == 0;
}

bool TnRuvDPAvisoPrevioColetivo::nPageControlOnChanging(const std::string& de, const std::string& para) {
  if (!TnDMPowerParamTab::nPageControlOnChanging(de, para)) return false;
  if (desmontando_ || !IguaisSemCaixa(de, FTabParam) || IguaisSemCaixa(para, FTabParam)) return true;
  if (!ConfirmarSaida()) return false;
  Desmontar();
  return true;
}

bool TnRuvDPAvisoPrevioColetivo::FormCloseQuery() {
  if (!FFrmWizard || TabAtiva() != FTabParam) return true;
  return ConfirmarSaida();
}

// The wizard and what it made go; the worker list stays for the next run.
void TnRuvDPAvisoPrevioColetivo::Desmontar() {
  if (!chaveGerente_.empty() && TemContexto()) payroll::RemoverGerenteNotificacao(Contexto(), chaveGerente_);
  chaveGerente_.clear();
  FnFrmRelatNotif = false;
  FFrmWizard.reset();
  FScrollBoxNotif.reset();
  if (TemContexto()) {
    TnInstanciasDM& instancias = InstanciasDM(Contexto());
    if (FDmAvisoPrev) {
      // The template was never stored: what it holds goes with it.
      try {
        FDmAvisoPrev->Cancelar();
      } catch (...) {
      }
      instancias.DestruirDM(FDmAvisoPrev);
    }
    if (dmPaginaNotif_) instancias.DestruirDM(dmPaginaNotif_);
  }
  FDmAvisoPrev = nullptr;
  dmPaginaNotif_ = nullptr;
  FListaFuncs.clear();
  relatorioAberto_.clear();
  parametrosRelatorio_ = {};
  FFinalizou = true;
}

}  // namespace corvane

namespace nRuvDPAvisoPrevioColetivo_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDPAvisoPrevioColetivo>(corvane::kFatosAvisoPrevioColetivo));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPAvisoPrevioColetivo_U
