/*
 * Keeps the contract's rows of FUNCPERCALCULO, from the defaults of a new row to the clean-up
 * after a deleted one, and supplies a read-only lookup over the same table. Setting the key of a
 * new row leads through ConfigurarAutoValor to CalcularDatas, which reads the period and asks four
 * history finders for dates. Validation then runs its checks before it writes the sequence and the
 * tax period. Deletion asks at the form, but clears related data later, while the provider applies
 * the delta. The company switches decide which details and filter buttons show, and the items
 * detail's scroll event keeps pressed filters on the current item.
 */
#include "nRuvDMFuncPerCalculo_U.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nDeltaDataSet_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nExtrasFormulario_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nOrigemDado_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nControleUsuario_U.h"
#include "platform/payroll/rules/nFuncaoDataFolhaPeriodo_U.h"
#include "platform/payroll/rules/nPegarDataHistorico_U.h"
#include "platform/payroll/rules/nRegrasExclusaoFuncPerCalculo_U.h"
#include "platform/payroll/rules/nRegrasExclusaoPeriodo_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"
#include "nRuvRRHolerite_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

// The header's extern declaration gives this constant external linkage; a namespace-scope const
// would otherwise be local to this source. The unit registration at the end ties the text to the
// name kSQLFuncPerCalculo07, which DefinirSeqCalculo uses to run it, so parameter names must agree
// in both places.
const char* const kTextoFuncPerCalculo07 =
    "SELECT F.CODIGOPERCALCULO FROM FUNCPERCALCULO F JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = F.CODIGOEMPRESA AND "
    "P.CODIGOPERCALCULO = F.CODIGOPERCALCULO WHERE F.CODIGOEMPRESA = :PCODIGOEMPRESA AND F.CODIGOFUNCCONTR = "
    ":PCODIGOFUNCCONTR AND P.COMPET = :PCOMPET AND F.SEQCALCULO = 0";

// ---------------------------------------------------------------- class facts

namespace {

constexpr const char* kSQLFuncPerCalculo =
    "SELECT T.CODIGOEMPRESA, T.CODIGOPERCALCULO, T.CODIGOFUNCCONTR, T.DATACARGO, T.DATAESCALA, T.DATALOCAL, "
    "T.DATASALARIO, T.DATAFUNCSINDICATO, T.DATAPGTOFOLHA, T.EMITEENVEL, T.SEQCALCULO, T.CODIGOEMPRESAIMP, "
    "T.CODIGOPERCALCIMP, T.CODIGOUSUARIO, T.DATAHORALCTO, T.ORIGEMDADO, T.INDMV, T.GERARESOCIAL, T.SEQFUNCSALARIO "
    "FROM FUNCPERCALCULO T ORDER BY T.CODIGOEMPRESA, T.CODIGOPERCALCULO, T.CODIGOFUNCCONTR";

// The lookup's facts below are derived from these, so a change here can reach both classes.
constexpr TnFatosClasse kFatosFuncPerCalculo{.categoria = menu::kUtilitariosFolha,
                                             .caption = kCaptionFuncPerCalculo,
                                             .ordem = 40,
                                             .web = false,
                                             .tabela = "FUNCPERCALCULO",
                                             .sql = kSQLFuncPerCalculo,
                                             .separador = true};

// Starts from the facts above and overrides the ones listed. The order by uses positions in the
// select list, so inserting or moving a column among the first three changes the sort. NomeFunc
// comes from the joined person table and is needed by the index built in ConfigurarTabela.
constexpr TnFatosClasse kFatosConsultaFuncPerCalculo =
    ConsultaDe(kFatosFuncPerCalculo,
               {.categoria = menu::kConsultaUtilitariosCalculo,
                .caption = kCaptionConsultaFuncPerCalculo,
                .ordem = 10,
                .direito = TnDireitoClasse::NaoControlado,
                .sql = "Select T_T.CodigoEmpresa, T_T.CodigoPerCalculo, T_T.CodigoFuncContr, TAB_0.DataADM, "
                       "TAB_1.NomeFunc NomeFunc from FuncPerCalculo T_T join FuncContrato TAB_0 on "
                       "T_T.CodigoEmpresa=TAB_0.CodigoEmpresa and T_T.CodigoFuncContr=TAB_0.CodigoFuncContr join "
                       "FuncPessoa TAB_1 on TAB_1.CodigoFuncPessoa=TAB_0.CodigoFuncPessoa order by 1 "
                       "/*CodigoEmpresa*/, 2 /*CodigoPerCalculo*/, 3 /*CodigoFuncContr*/",
                .criarMenu = false});

// Shared by the maintenance class and its lookup, so both answer PegarVerificaSelecao with the
// same company and period pair.
constexpr const char* kSelecaoFuncPerCalculo = "CodigoEmpresa;CodigoPerCalculo";
}  // namespace

// What an instance's name holds when it serves a collective-agreement
// exclusion across companies and periods.
constexpr const char* kMarcaExclusaoDissio = "EXCLUSAODISSIO";

namespace {
constexpr const char* kMarcaExclusaoDissidio = "EXCLUSAODISSIO";

// These three fields identify a row. A change to one of them can alter the default dates, while a
// change to another field cannot, and the callers use this test to tell the two apart.
bool EhCampoChave(std::string_view nome) {
  return IguaisSemCaixa(nome, "CODIGOEMPRESA") || IguaisSemCaixa(nome, "CODIGOPERCALCULO") ||
         IguaisSemCaixa(nome, "CODIGOFUNCCONTR");
}

// An empty text or one that is not a number reads 0.
int InteiroDoTexto(const std::string& texto) {
  // Accepts digits alone after trimming: " 2 " gives 2 and "02" gives 2, while "-1" and "2A" give
  // 0. The unsigned char parameter matters because isdigit is undefined for negative char values,
  // which accented letters can produce.
  const std::string t(ApararEspacos(texto));
  if (t.empty() || !std::all_of(t.begin(), t.end(), [](unsigned char c) { return std::isdigit(c); })) return 0;
  try {
    // Digits alone can still exceed an int: "99999999999" makes stoi throw out_of_range, and the
    // catch turns that into 0.
    return std::stoi(t);
  } catch (const std::exception&) {
    return 0;
  }
}

// Compares upper-cased copies, so the caller's texts stay untouched. An empty part counts as
// contained in any text, because find returns 0 for it.
bool ContemSemCaixa(std::string_view texto, std::string_view parte) {
  std::string a(texto), b(parte);
  for (char& c : a) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (char& c : b) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return a.find(b) != std::string::npos;
}

}  // namespace

// ---------------------------------------------------------------- shared rules

TnPeriodoDaFicha LerPeriodoDaFicha(TnDMConexao& conexao, int codigoEmpresa, int codigoPerCalculo) {
  // Starts with encontrado false, zero codes and default dates, which is what the caller receives
  // when the period does not exist. Callers that must tell a missing period from one with empty
  // fields have to test encontrado.
  TnPeriodoDaFicha p;
  auto ds = conexao.Abrir(
      "SELECT DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO, DATAPGTODIRET, COMPET, CODIGOTIPOCALC, TIPODCTOCOMPL FROM "
      "PERIODOCALCULO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
      {{"E", codigoEmpresa}, {"P", codigoPerCalculo}});
  if (ds->IsEmpty()) return p;
  p.encontrado = true;
  p.dataInicialFolha = DataOuVazia(ds->FieldByName("DATAINICIALFOLHA"));
  p.dataFinalFolha = DataOuVazia(ds->FieldByName("DATAFINALFOLHA"));
  p.dataPgto = DataOuVazia(ds->FieldByName("DATAPGTO"));
  p.dataPgtoDiret = DataOuVazia(ds->FieldByName("DATAPGTODIRET"));
  p.compet = DataOuVazia(ds->FieldByName("COMPET"));
  p.codigoTipoCalc = InteiroOuZero(ds->FieldByName("CODIGOTIPOCALC"));
  // The field goes through text, so an empty or non-numeric value becomes 0 and cannot match the
  // kinds 2 and 3 tested in DefinirPeriodoImpostos.
  p.tipoDctoCompl = InteiroDoTexto(ds->FieldByName("TIPODCTOCOMPL").ComoString());
  return p;
}

// The kind is trimmed because EhTipoContratoDiretor compares whole strings: a padded "04 " must
// become "04" to match, and "4" would not. An empty result means that the contract or its type
// gave no value, and it counts as not a director.
std::string PegarTipoContrato(TnDMConexao& conexao, int codigoEmpresa, int codigoFuncContr) {
  const TnValor tipo =
      PegarValorCampo(conexao, "FUNCCONTRATO C JOIN TIPOCONTRATO T ON T.CODIGOTIPOCONTR = C.CODIGOTIPOCONTR",
                      "T.TIPOCONTR", "C.CODIGOEMPRESA = :E AND C.CODIGOFUNCCONTR = :C",
                      {{"E", codigoEmpresa}, {"C", codigoFuncContr}});
  return tipo.EhNulo() ? std::string() : std::string(ApararEspacos(tipo.ComoString()));
}

// 04 Diretor, 08 Diretor aposentado.
bool EhTipoContratoDiretor(const std::string& tipoContr) { return tipoContr == "04" || tipoContr == "08"; }

// ---------------------------------------------------------------- life cycle

TnRuvDMFuncPerCalculo::TnRuvDMFuncPerCalculo() = default;
// Defined here and not in the header because the unique_ptr members point to finder classes that
// the header merely forward-declares. Destroying them needs the complete types, which the includes
// above bring in.
TnRuvDMFuncPerCalculo::~TnRuvDMFuncPerCalculo() = default;

std::string TnRuvDMFuncPerCalculo::PegarVerificaSelecao() const { return kSelecaoFuncPerCalculo; }

void TnRuvDMFuncPerCalculo::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  // The row check gives the sequence.
  EdRequiredField("SEQCALCULO", false);
  // The switches must be read before the buttons are created, since CriarBotoes ends by showing or
  // hiding the filter buttons according to them. DeclararDetalhes and CriarBotoes are virtual and
  // are called here, not in the constructor, so a derived class's versions take effect.
  LerChaves();
  DeclararDetalhes();
  CriarBotoes();
}

void TnRuvDMFuncPerCalculo::DataModuleDestroy() {
  // The listener captures this module, so it is detached before the pointer is forgotten and
  // before the base class tears down. Left attached, a later scroll of the items would call into a
  // destroyed module.
  if (eventos_ && ligacaoEventos_) eventos_->nClientDataSet().AfterScroll.Remover(ligacaoEventos_);
  eventos_ = nullptr;
  ligacaoEventos_ = 0;
  // The cached cursor and the finders go before the base teardown. The next use creates them again
  // on demand.
  curFuncPerCalculo07_.reset();
  funcCargo_.reset();
  funcEscala_.reset();
  funcLocal_.reset();
  funcSalario_.reset();
  TnDMClientDataSet::DataModuleDestroy();
}

// The company apportions pay items (among other companies, by managerial
// cost centres or teachers' items) and calculates teachers by class type.
void TnRuvDMFuncPerCalculo::LerChaves() {
  // A switch is on when its trimmed value is exactly "1"; a missing or different text counts as
  // off. gUtilRateioProf feeds both flags: with that switch alone at "1", temRateio_ and
  // temCalcProf_ both become true.
  const auto liga = [](const char* nome) { return ApararEspacos(PegarValorExternalVar(nome)) == "1"; };
  temRateio_ = liga("gUtilRateio") || liga("gRateioGerencial") || liga("gUtilRateioProf");
  temCalcProf_ = liga("gUtilCalcProf") || liga("gUtilRateioProf");
}

void TnRuvDMFuncPerCalculo::DeclararDetalhes() {
  // Master and detail are linked by the same three key fields, and the same suffix goes to each
  // declaration. DepoisCriarDetalhe and Detalhe later recognise a detail by its class name, not by
  // its title.
  const auto declarar = [this](const char* classe, const char* titulo) {
    AddInfoDetalhe({.classe = classe,
                    .camposMestre = kCamposLigacaoFicha,
                    .camposDetalhe = kCamposLigacaoFicha,
                    .nome = kSufixoDetalheFicha,
                    .titulo = titulo});
  };
  // The teacher details belong to the teachers' subsystem: declared only
  // where it is installed.
  declarar(kClasseCalculoRateioFicha, kTituloRateio);
  // Declaration depends on whether the class is registered, not on the company switch. The switch
  // is applied later by DetalheVisivel, so a declared detail may still be hidden.
  if (nFindClass(kClasseCalculoProfFicha)) declarar(kClasseCalculoProfFicha, kTituloTipoAula);
  declarar(kClasseCalculoEventoFicha, kTituloEventos);
}

void TnRuvDMFuncPerCalculo::CriarBotoes() {
  // Source fields and target parameters pair up by position: CODIGOEMPRESA goes to PCODIGOEMPRESA
  // and CODIGOFUNCCONTR to Funcs. Both lists must keep the same length and order.
  CriarActAbrirProcesso(*this, {.nome = kBotaoRecalculoImp,
                                .caption = kCaptionRecalculoImp,
                                .classeProcesso = kClasseRecalculoImp,
                                .camposOrigem = "CODIGOEMPRESA;CODIGOFUNCCONTR",
                                .parametrosDestino = "PCODIGOEMPRESA;Funcs"});
  // The worker's payslip of the period, printed from the row.
  CriarActAbrirProcesso(*this, {.nome = kBotaoImprimirHolerite,
                                .caption = report::kCaptionImprimirDocumento,
                                .classeProcesso = holerite::kRelatorio,
                                .camposOrigem = "CODIGOEMPRESA;CODIGOPERCALCULO;CODIGOFUNCCONTR",
                                .parametrosDestino = "pCodigoEmpresa;pCodigoPerCalculo;pContratos"});
  // The button is a toggle: AplicarFiltro reads its pressed state instead of keeping a flag of its
  // own. The action is looked up elsewhere as "act" plus this button name, so the name constant is
  // part of that contract.
  CriarToolButton(ActionsDataSet(), kBotaoFiltrarRateio, kCaptionFiltrarRateio,
                  {.imageIndex = kImagemFiltroRateio,
                   .shortCut = "F6",
                   .alternavel = true,
                   .onExecute = [this](TnAction&) { AlternarFiltroRateio(); }});
  CriarToolButton(ActionsDataSet(), kBotaoFiltrarProfessor, kCaptionFiltrarProfessor,
                  {.imageIndex = kImagemFiltroProfessor,
                   .shortCut = "F10",
                   .alternavel = true,
                   .onExecute = [this](TnAction&) { AlternarFiltroProfessor(); }});
  MostrarBotoesFiltro();
}

// The filter buttons go with their sections.
void TnRuvDMFuncPerCalculo::MostrarBotoesFiltro() {
  if (TnAction* a = ActionsDataSet().FindAction(std::string("act") + kBotaoFiltrarRateio)) a->SetVisible(temRateio_);
  // Two conditions are needed here: the company uses the calculation by class type, and the detail
  // class is registered. Without the second one the button would filter a detail that was not
  // declared.
  if (TnAction* a = ActionsDataSet().FindAction(std::string("act") + kBotaoFiltrarProfessor))
    a->SetVisible(temCalcProf_ && nFindClass(kClasseCalculoProfFicha));
}

// The switches can only hide a detail. When they allow it, the base class still has the final
// word.
bool TnRuvDMFuncPerCalculo::DetalheVisivel(const TnInfoDetalhe& info) const {
  if (IguaisSemCaixa(info.classe, kClasseCalculoRateioFicha) && !temRateio_) return false;
  if (IguaisSemCaixa(info.classe, kClasseCalculoProfFicha) && !temCalcProf_) return false;
  return TnDMClientDataSet::DetalheVisivel(info);
}

void TnRuvDMFuncPerCalculo::ConfigurarCampo(TnField* campo) { TnDMClientDataSet::ConfigurarCampo(campo); }

void TnRuvDMFuncPerCalculo::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  // The switches are read again at each configuration, before the buttons are refreshed, so the
  // screen follows the current values and not those of the module's creation.
  LerChaves();
  MostrarBotoesFiltro();
  MostrarStatus();
}

// An instance whose name says it serves a collective-agreement exclusion
// reads every company and period.
std::optional<std::string> TnRuvDMFuncPerCalculo::CondicaoSelecao(const TnNomeSelecao& nome,
                                                                  const std::string& alias) {
  // The mark may stand anywhere in the instance name, in either case: "Func_ExclusaoDissio"
  // matches. The exception covers the company and period selections; other fields still get the
  // base class's condition.
  if (ContemSemCaixa(Nome(), kMarcaExclusaoDissio) &&
      (IguaisSemCaixa(nome.campo, "CodigoEmpresa") || IguaisSemCaixa(nome.campo, "CodigoPerCalculo")))
    return std::string();
  return TnDMClientDataSet::CondicaoSelecao(nome, alias);
}

// ---------------------------------------------------------------- new row

void TnRuvDMFuncPerCalculo::nClientDataSetAfterInsert() {
  TnDMClientDataSet::nClientDataSetAfterInsert();
  // The origin is set before MostrarStatus runs, so the status text already has it while the row
  // is being typed.
  nClientDataSet().FieldByName("ORIGEMDADO").DefinirValor(std::int16_t{kOrigemDigitado});
  MostrarStatus();
}

// Changing a key field of a new row computes its defaults again.
void TnRuvDMFuncPerCalculo::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  // A caller that fills the key itself sets semDefaultsDaChave_ to keep the defaults from being
  // computed. The dates written by PreencherDatas are not key fields, so filling them does not
  // start another round through this branch.
  if (EhCampoChave(campo.Nome()) && !semDefaultsDaChave_) ChecarConfigurarAutoValor(campo);
}

void TnRuvDMFuncPerCalculo::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  const bool inserindo = ds.State() == TnDataSetState::dsInsert;
  // User and time are stamped on a new row or on one with real changes. Entering edit mode without
  // changing anything keeps the stamp of the last save.
  if (inserindo || ds.HouveAlteracoes()) {
    if (TemContexto()) ds.FieldByName("CODIGOUSUARIO").DefinirValor(Contexto().CodigoUsuario());
    ds.FieldByName("DATAHORALCTO").DefinirValor(TnDataHora::Agora());
  }
  // Runs for edits as well as inserts, so a row of origin 1 that a person edits becomes 2; an
  // import writes 3.
  ds.FieldByName("ORIGEMDADO").DefinirValor(std::int16_t{static_cast<std::int16_t>(Importacao() ? 3 : 2)});
  // A null field means that the call concerns no particular field, and it continues as a key
  // change does. From here on the work concerns the dates of a new row alone; an edited row keeps
  // the dates it has.
  if (campo && !EhCampoChave(campo->Nome())) return;
  if (!inserindo) return;
  // All three parts of the key are needed to find the period and the contract. While the user is
  // still typing them, the method leaves without running a query.
  for (const char* chave : {"CODIGOEMPRESA", "CODIGOPERCALCULO", "CODIGOFUNCCONTR"})
    if (ds.FieldByName(chave).EhNulo()) return;
  // One empty date is enough to start the lookup. When all five are filled, the queries for the
  // period, the contract and the histories are skipped.
  bool falta = false;
  for (const char* data : {"DATAPGTOFOLHA", "DATACARGO", "DATAESCALA", "DATALOCAL", "DATASALARIO"})
    falta = falta || ds.FieldByName(data).EhNulo();
  if (falta) PreencherDatas();
}

TnDatasFicha TnRuvDMFuncPerCalculo::CalcularDatas(int codigoEmpresa, int codigoPerCalculo, int codigoFuncContr) {
  TnDMConexao& conexao = Contexto().Conexao();
  const TnPeriodoDaFicha periodo = LerPeriodoDaFicha(conexao, codigoEmpresa, codigoPerCalculo);
  const std::string tipoContr = PegarTipoContrato(conexao, codigoEmpresa, codigoFuncContr);
  // The finders are created at the first calculation and kept for later rows. Since they keep
  // state between calls, achar sets company, contract and date again before each search.
  if (!funcCargo_) funcCargo_ = std::make_unique<TnPegarDataCargo>();
  if (!funcEscala_) funcEscala_ = std::make_unique<TnPegarDataEscala>();
  if (!funcLocal_) funcLocal_ = std::make_unique<TnPegarDataLocal>();
  if (!funcSalario_) funcSalario_ = std::make_unique<TnPegarDataSalario>();
  const auto achar = [&](TnPegarDataHistorico& finder) {
    finder.CodigoEmpresa = codigoEmpresa;
    finder.CodigoFuncContr = codigoFuncContr;
    // The history is searched at the payroll's final date. A change that starts after that date
    // must not be picked, even if it is already recorded when the row is typed.
    finder.Data = periodo.dataFinalFolha;
    return finder.PegarDataInicial(conexao);
  };
  TnDatasFicha datas;
  datas.dataPgtoFolha = periodo.dataPgto;
  // The directors' date replaces the normal one when both conditions hold. With payment on the 5th
  // and directors' payment on the 10th, kind "04" takes the 10th and kind "01" the 5th. If the
  // period has no directors' date, a director also takes the 5th.
  if (!periodo.dataPgtoDiret.EhZero() && EhTipoContratoDiretor(tipoContr)) datas.dataPgtoFolha = periodo.dataPgtoDiret;
  datas.dataCargo = achar(*funcCargo_);
  datas.dataEscala = achar(*funcEscala_);
  datas.dataLocal = achar(*funcLocal_);
  datas.dataSalario = achar(*funcSalario_);
  return datas;
}

// Each empty date takes what was found; a date typed before stays.
void TnRuvDMFuncPerCalculo::PreencherDatas() {
  TnClientDataSet& ds = nClientDataSet();
  const TnDatasFicha datas = CalcularDatas(InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")),
                                           InteiroOuZero(ds.FieldByName("CODIGOPERCALCULO")),
                                           InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")));
  const auto preencher = [&ds](const char* campo, TnData data) {
    TnField& f = ds.FieldByName(campo);
    // Two guards: a filled field is not overwritten, and a zero date is not written, so a history
    // that was not found leaves the field null instead of holding an empty date.
    if (f.EhNulo() && !data.EhZero()) f.DefinirValor(data);
  };
  preencher("DATAPGTOFOLHA", datas.dataPgtoFolha);
  preencher("DATACARGO", datas.dataCargo);
  preencher("DATAESCALA", datas.dataEscala);
  preencher("DATALOCAL", datas.dataLocal);
  preencher("DATASALARIO", datas.dataSalario);
}

// ---------------------------------------------------------------- row check

void TnRuvDMFuncPerCalculo::ValidarDado() {
  // The checks come before the two steps that write fields, so a refused row leaves here without a
  // new sequence or tax period. Imports skip the check on the user but still pass through the
  // eSocial check and both writes.
  TnDMClientDataSet::ValidarDado();
  if (!Importacao()) ChecarAcaoUsuario();
  PodeAlterarGerarEsocial();
  DefinirSeqCalculo();
  DefinirPeriodoImpostos();
}

// The user may act on the company's calculation of the period's dates.
void TnRuvDMFuncPerCalculo::ChecarAcaoUsuario() {
  TnClientDataSet& ds = nClientDataSet();
  const int empresa = InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"));
  // The row stores the period's code and not its dates, so the start and end dates are read from
  // the period for the user check.
  const TnPeriodoDaFicha periodo =
      LerPeriodoDaFicha(Contexto().Conexao(), empresa, InteiroOuZero(ds.FieldByName("CODIGOPERCALCULO")));
  TnDMControleUsuario::ValidarAcaoUsuarioRuv(Contexto().Conexao(), empresa, 0, periodo.dataInicialFolha,
                                             periodo.dataFinalFolha);
}

// A type-23 period's pay goes out as S-1200 only once its 13th-salary
// advance items were converted.
void TnRuvDMFuncPerCalculo::PodeAlterarGerarEsocial() {
  TnClientDataSet& ds = nClientDataSet();
  const TnField& gerar = ds.FieldByName("GERARESOCIAL");
  // Rows not marked 1 leave before the query. For marked ones the period type is filtered inside
  // the SQL, so a period of a type other than 23 returns nothing and passes.
  if (gerar.EhNulo() || gerar.ComoInteger() != 1) return;
  auto itens = ExecutarSQL(
      Contexto().Conexao(),
      "SELECT C.CODIGOEVENTO FROM CALCULOEVENTO C JOIN FUNCPERCALCULO F ON F.CODIGOEMPRESA = C.CODIGOEMPRESA AND "
      "F.CODIGOPERCALCULO = C.CODIGOPERCALCULO AND F.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR JOIN PERIODOCALCULO P ON "
      "P.CODIGOEMPRESA = F.CODIGOEMPRESA AND P.CODIGOPERCALCULO = F.CODIGOPERCALCULO JOIN EVENTO E ON "
      "E.CODIGOEVENTO = C.CODIGOEVENTO WHERE C.CODIGOEMPRESA = :PCODIGOEMPRESA AND C.CODIGOFUNCCONTR = "
      ":PCODIGOFUNCCONTR AND C.CODIGOPERCALCULO = :PCODIGOPERCALCULO AND P.CODIGOTIPOCALC = :PCODIGOTIPOCALC AND "
      "E.CODIGOESTRUT = :PCODIGOESTRUT",
      {{"PCODIGOEMPRESA", ds.FieldByName("CODIGOEMPRESA").Valor()},
       {"PCODIGOFUNCCONTR", ds.FieldByName("CODIGOFUNCCONTR").Valor()},
       {"PCODIGOPERCALCULO", ds.FieldByName("CODIGOPERCALCULO").Valor()},
       {"PCODIGOTIPOCALC", kTipoCalcDecimoTerceiroMesDiferente12},
       {"PCODIGOESTRUT", std::string(kEstruturaDecimoTerceiroAdiantamento)}},
      1);
  // A row returned means that the contract still has an item under the advance structure, so the
  // exception stops the save and ties the message to GERARESOCIAL.
  if (!itens->IsEmpty()) throw EnField("GERARESOCIAL", kMsgGerarESocialSemConversao);
}

void TnRuvDMFuncPerCalculo::DefinirSeqCalculo() {
  TnClientDataSet& ds = nClientDataSet();
  TnField& seq = ds.FieldByName("SEQCALCULO");
  const int empresa = InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"));
  const int periodo = InteiroOuZero(ds.FieldByName("CODIGOPERCALCULO"));
  const int contrato = InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR"));
  // An import keeps the sequence it brought. When it brought none, the period's code is used: a
  // row of period 312 gets sequence 312.
  if (Importacao()) {
    if (seq.EhNulo()) seq.DefinirValor(static_cast<std::int64_t>(periodo));
    return;
  }
  TnDMConexao& conexao = Contexto().Conexao();
  const TnPeriodoDaFicha p = LerPeriodoDaFicha(conexao, empresa, periodo);
  // A period without competence sends a null parameter. In SQL, COMPET = NULL is not true for any
  // row, so the query comes back empty and the code goes on to ask for the next number.
  const TnParametros parametros{{"PCODIGOEMPRESA", empresa},
                                {"PCODIGOFUNCCONTR", contrato},
                                {"PCOMPET", p.compet.EhZero() ? TnValor() : TnValor(p.compet)}};
  // The first validation opens the cursor and later ones refresh it with new parameters. It lives
  // until DataModuleDestroy, so its contents must not be trusted before this refresh.
  if (curFuncPerCalculo07_)
    RefreshSQL(*curFuncPerCalculo07_, parametros);
  else
    curFuncPerCalculo07_ = ExecutarSQL(conexao, kSQLFuncPerCalculo07, parametros);
  // Any row found in the competence with sequence 0 gives this row 0 as well, whatever period of
  // that competence it belongs to. An edited row that already holds 0 can be the one found.
  if (!curFuncPerCalculo07_->IsEmpty()) {
    seq.DefinirValor(std::int64_t{0});
    return;
  }
  // The number is sought within the same company, period and contract, so rows of other contracts
  // do not affect it.
  seq.DefinirValor(PegarProximoCodigo(conexao, "FuncPerCalculo", "SeqCalculo",
                                      "CodigoEmpresa = :E and CodigoPerCalculo = :P and CodigoFuncContr = :C",
                                      {{"E", empresa}, {"P", periodo}, {"C", contrato}}, 1, kCodigoMaximoPadrao));
}

// A complementary period of advances or of a labour claim keeps its taxes
// apart (no tax period); any other row's taxes are its own period's.
void TnRuvDMFuncPerCalculo::DefinirPeriodoImpostos() {
  TnClientDataSet& ds = nClientDataSet();
  const TnPeriodoDaFicha p = LerPeriodoDaFicha(Contexto().Conexao(), InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")),
                                               InteiroOuZero(ds.FieldByName("CODIGOPERCALCULO")));
  // With no period found, both tax fields stay as they are, since there is nothing to decide by.
  if (!p.encontrado) return;
  TnField& empresaImp = ds.FieldByName("CODIGOEMPRESAIMP");
  TnField& periodoImp = ds.FieldByName("CODIGOPERCALCIMP");
  // Both conditions must hold. Type 7 with complement 2 or 3 clears the pair, while type 7 with
  // complement 0 takes the row's own company and period. The two fields are set or cleared
  // together, so they do not end up half filled. As this runs at every validation, it replaces
  // values the row already held.
  if (p.codigoTipoCalc == 7 && (p.tipoDctoCompl == 2 || p.tipoDctoCompl == 3)) {
    empresaImp.Clear();
    periodoImp.Clear();
    return;
  }
  empresaImp.DefinirValor(ds.FieldByName("CODIGOEMPRESA").Valor());
  periodoImp.DefinirValor(ds.FieldByName("CODIGOPERCALCULO").Valor());
}

// ---------------------------------------------------------------- deletion

void TnRuvDMFuncPerCalculo::nClientDataSetBeforeDelete() {
  TnDMClientDataSet::nClientDataSetBeforeDelete();
  // Zero is the index of the first button, "Sim"; another answer aborts the deletion before the
  // row leaves the dataset. Without a form PerguntaAoExcluir returns false by default, and the
  // deletion goes on without a question.
  if (PerguntaAoExcluir() &&
      nMessageDlg(kPergExcluirFuncPerCalculo, TipoPerguntaExclusao(), {"Sim", "Não"}, 0) != 0)
    Abort();
}

// The clean-up runs with the row's own delete, in the save's transaction:
// a delete that fails, or is refused later in the save, clears nothing.
void TnRuvDMFuncPerCalculo::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  // Inserts and updates pass through here too, so the kind is tested to keep an ordinary save from
  // clearing the contract's data.
  if (kind == TnUpdateKind::ukDelete) LimparDaExclusao(delta);
}

// Debts, union contributions, advance instalments and the intermittent
// history, in that order. The contributions are those of the row's own
// period's competence, kept when that period is a complementary or an
// intermittent calculation.
void TnRuvDMFuncPerCalculo::LimparDaExclusao(const TnDelta& delta) {
  TnDMConexao& conexao = Contexto().Conexao();
  // The key is taken from the delta and not from the dataset, whose current row may by now be a
  // different one.
  const int empresa = InteiroOuZero(PegarValorDelta(delta, "CODIGOEMPRESA"));
  const int periodo = InteiroOuZero(PegarValorDelta(delta, "CODIGOPERCALCULO"));
  const int contrato = InteiroOuZero(PegarValorDelta(delta, "CODIGOFUNCCONTR"));
  payroll::TnFiltroDebitoFolha debitos;
  debitos.empresa = empresa;
  debitos.contrato = contrato;
  debitos.codigoPerCalculo = periodo;
  payroll::LimparDebitoFolha(debitos);
  // FUNCPERCALCULO does not hold the competence, so it is read from the period. A missing period
  // or an empty competence skips the union contributions, but the steps that follow still run.
  const TnPeriodoDaFicha p = LerPeriodoDaFicha(conexao, empresa, periodo);
  if (p.encontrado && !p.compet.EhZero() && !TipoCalculoMantemContribuicaoSindical(p.codigoTipoCalc))
    LimparContribuicaoSindical(conexao, empresa, contrato, p.compet);
  AtualizarStatusECalcPerCalculoVale(conexao, empresa, contrato, periodo);
  conexao.Executar(PegarSQLLimparPeridoCalculoFuncHistIntermitente(true),
                   {{"CodigoEmpresa", empresa}, {"CodigoPerCalculo", periodo}, {"CodigoFuncContr", contrato}});
}

// ---------------------------------------------------------------- screen

void TnRuvDMFuncPerCalculo::nClientDataSetAfterScroll() {
  TnDMClientDataSet::nClientDataSetAfterScroll();
  MostrarStatus();
}

void TnRuvDMFuncPerCalculo::nClientDataSetAfterPost() {
  TnDMClientDataSet::nClientDataSetAfterPost();
  // Posting ends the insert state, so the text about who saved the row, held back while typing,
  // can now appear.
  MostrarStatus();
}

// Where the row came from, and who saved it last, beside the contract.
void TnRuvDMFuncPerCalculo::MostrarStatus() {
  // Imports return at once, which spares them a user lookup for each row they handle.
  if (Importacao()) return;
  TnClientDataSet& ds = nClientDataSet();
  // A first row being inserted into an empty dataset counts as a row, hence the test on EmEdicao
  // beside IsEmpty.
  const bool temLinha = ds.Active() && (!ds.IsEmpty() || ds.EmEdicao());
  std::string origem, cadastro;
  if (temLinha) {
    const TnField& o = ds.FieldByName("ORIGEMDADO");
    if (!o.EhNulo()) origem = std::string(TextoOrigemLancamento(o.ComoInteger()));
    const TnField& quando = ds.FieldByName("DATAHORALCTO");
    // A new row may already carry a time stamped by ConfigurarAutoValor, but it is not saved yet,
    // so no text is shown for it.
    if (ds.State() != TnDataSetState::dsInsert && !quando.EhNulo()) {
      const int usuario = InteiroOuZero(ds.FieldByName("CODIGOUSUARIO"));
      // The name is looked up when there is a positive user code and a connection. Otherwise the
      // text leaves out the " por " part and shows the date and time alone.
      const TnValor nome = usuario > 0 && TemContexto() && Contexto().TemConexao()
                               ? PegarValorCampo(Contexto().Conexao(), "USUARIO", "NOMEUSUARIO",
                                                 "CODIGOUSUARIO = :U", {{"U", usuario}})
                               : TnValor();
      cadastro = std::string("Cadastrado/Alterado") + (nome.EhNulo() ? "" : " por " + nome.ComoString()) + " em " +
                 quando.ComoDataHora().ParaTextoBR();
    }
  }
  // Both texts are set even when empty, so what the previous row showed is replaced.
  DefinirTextoStatus(*this, kStatusOrigemFicha, "CODIGOFUNCCONTR", origem);
  DefinirTextoStatus(*this, kStatusCadastroFicha, "DATACARGO", cadastro);
}

void TnRuvDMFuncPerCalculo::DepoisCriarDetalhe(TnDMClientDataSet& detalhe, const TnInfoDetalhe& info) {
  TnDMClientDataSet::DepoisCriarDetalhe(detalhe, info);
  // The second test avoids a duplicate listener when the same detail is announced again; two
  // listeners would apply the filters twice per scroll.
  if (!IguaisSemCaixa(info.classe, kClasseCalculoEventoFicha) || eventos_ == &detalhe) return;
  // When a different items detail takes over, the old one is released first. Once ligacaoEventos_
  // is overwritten, the former listener could no longer be removed.
  if (eventos_ && ligacaoEventos_) eventos_->nClientDataSet().AfterScroll.Remover(ligacaoEventos_);
  eventos_ = &detalhe;
  ligacaoEventos_ = detalhe.nClientDataSet().AfterScroll += [this](TnClientDataSet&) { EventosAfterScroll(); };
}

// Returns null when the detail was not created, which is normal for the teachers' detail where its
// class is not registered. Callers must test the result.
TnDMClientDataSet* TnRuvDMFuncPerCalculo::Detalhe(const char* classe) const {
  for (TnDMClientDataSet* d : Detalhes())
    if (IguaisSemCaixa(d->NomeClasse(), classe)) return d;
  return nullptr;
}

void TnRuvDMFuncPerCalculo::AlternarFiltroRateio() {
  AplicarFiltro(kClasseCalculoRateioFicha, kBotaoFiltrarRateio, kImagemFiltroRateio, kImagemFiltroRateioAtivo);
}

void TnRuvDMFuncPerCalculo::AlternarFiltroProfessor() {
  AplicarFiltro(kClasseCalculoProfFicha, kBotaoFiltrarProfessor, kImagemFiltroProfessor, kImagemFiltroProfessorAtivo);
}

// A pressed button shows only the detail's rows of the current pay item.
void TnRuvDMFuncPerCalculo::AplicarFiltro(const char* classe, const char* botao, int imagemSolto, int imagemAtivo) {
  TnAction* acao = ActionsDataSet().FindAction(std::string("act") + botao);
  if (!acao) return;
  // The pressed state is read and not changed here, so the method can be called again by
  // EventosAfterScroll without releasing the button.
  const bool ativo = acao->Checked();
  acao->SetImageIndex(ativo ? imagemAtivo : imagemSolto);
  TnDMClientDataSet* detalhe = Detalhe(classe);
  if (!detalhe) return;
  TnClientDataSet& ds = detalhe->nClientDataSet();
  const TnDMClientDataSet* itens = Detalhe(kClasseCalculoEventoFicha);
  const TnField* evento = itens && itens->nClientDataSet().Active() && !itens->nClientDataSet().IsEmpty()
                              ? itens->nClientDataSet().FindField("CODIGOEVENTO")
                              : nullptr;
  // A released button, an empty item list and an item without a code all lead to the unfiltered
  // detail. A pressed button stays pressed in that case and filters again at the next scroll that
  // lands on an item.
  if (!ativo || !evento || evento->EhNulo()) {
    ds.SetFiltered(false);
    ds.SetFilter({});
    return;
  }
  // The expression is set before filtering is turned on, so the previous item's filter is not
  // applied in between. For item 120 the text becomes "CodigoEvento = 120".
  ds.SetFilter("CodigoEvento = " + std::to_string(evento->ComoInteger()));
  ds.SetFiltered(true);
}

void TnRuvDMFuncPerCalculo::EventosAfterScroll() {
  for (const auto& [classe, botao, solto, ativo] :
       {std::tuple{kClasseCalculoRateioFicha, kBotaoFiltrarRateio, kImagemFiltroRateio, kImagemFiltroRateioAtivo},
        std::tuple{kClasseCalculoProfFicha, kBotaoFiltrarProfessor, kImagemFiltroProfessor,
                   kImagemFiltroProfessorAtivo}}) {
    const TnAction* acao = ActionsDataSet().FindAction(std::string("act") + botao);
    // Released buttons need no work here, because AplicarFiltro removed their filter when they
    // were released. Pressed ones get the filter rebuilt for the item now current.
    if (acao && acao->Checked()) AplicarFiltro(classe, botao, solto, ativo);
  }
}

// ---------------------------------------------------------------- lookup twin

std::string TnRuvDCFuncPerCalculo::PegarVerificaSelecao() const { return kSelecaoFuncPerCalculo; }

void TnRuvDCFuncPerCalculo::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  // Orders the lookup by worker name within each company and period. The field names must exist in
  // the lookup's SQL, which returns the name as NomeFunc.
  nClientDataSet().AddIndex("Nome", "CODIGOEMPRESA;CODIGOPERCALCULO;NOMEFUNC");
}

void TnRuvDCFuncPerCalculo::DepoisConfigurar() {
  TnDMConsulta::DepoisConfigurar();
  // The admission date stays in the dataset for code that reads it; just its column is hidden.
  EdVisibleField("DATAADM", false);
}

namespace {

// Passed as aoIniciar in the unit below, so the payroll-date function is registered when the unit
// starts and not when a form opens.
void AoIniciarFuncPerCalculo() { RegistrarFuncaoDataFolhaPeriodoCalc(); }

}  // namespace

}  // namespace corvane

namespace nRuvDMFuncPerCalculo_U {
namespace {
// Binds the repository name to the SQL text that DefinirSeqCalculo runs, and each class to its
// facts. A class left out here would not be registered by this unit, and nFindClass depends on
// such registration.
const fw::TnUnidadeModulo kUnidade(
    {.sqls = {{corvane::kSQLFuncPerCalculo07, corvane::kTextoFuncPerCalculo07}}, .aoIniciar = corvane::AoIniciarFuncPerCalculo},
    fw::Classe<corvane::TnRuvDMFuncPerCalculo>(corvane::kFatosFuncPerCalculo),
    fw::Classe<corvane::TnRuvDCFuncPerCalculo>(corvane::kFatosConsultaFuncPerCalculo));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncPerCalculo_U
