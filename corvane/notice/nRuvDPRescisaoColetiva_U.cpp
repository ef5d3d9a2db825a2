#include "nRuvDPRescisaoColetiva_U.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nExecucaoRescisaoColetiva_U.h"
#include "nRuvDMAvisoPrevRescColet_U.h"
#include "platform/framework/datasets/nEscritaProtegida_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nCondicaoIntervalo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"
#include "platform/payroll/rules/nRegrasFeriasRescisao_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosRescisaoColetiva{
    .categoria = menu::kRescisoes,
    .caption = kCaptionRescisaoColetiva,
    .ordem = 50,
    .areaTrabalho = kAreaTrabalhoRescisao,
    .areaTrabalhoNaNuvem = false};

constexpr int kTipoRescisaoNormalColetiva = 1;
constexpr int kExecutarRescisao = 1;

// The company's contracts (F) with their current location (FL) and union (FS).
const std::string kContratosLocalSindicato =
    "from FuncContrato F "
    "left join FuncLocal FL on FL.CodigoEmpresa = F.CodigoEmpresa and FL.CodigoFuncContr = F.CodigoFuncContr and " +
    CondicaoVigente({.tabela = "FUNCLOCAL", .coluna = "DATATRANSF", .linha = "FL", .chaves = ChavesContrato("F")}) +
    " left join FuncSindicato FS on FS.CodigoEmpresa = F.CodigoEmpresa and FS.CodigoFuncContr = F.CodigoFuncContr "
    "and " +
    CondicaoVigente(
        {.tabela = "FUNCSINDICATO", .coluna = "DATAINICIAL", .linha = "FS", .sub = "Y", .chaves = ChavesContrato("F")}) +
    " ";

// The balances of the batch's contracts from their terminations, the latest first.
constexpr const char* kSQLSaldosLote =
    "SELECT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.SALFINAL, R.SALDOFGTS FROM RESCISAO R "
    "WHERE R.CODIGOEMPRESA = :CODIGOEMPRESA AND EXISTS (SELECT 1 FROM AVISOPREVRESCCOLETFUNC A "
    "WHERE A.CODIGOEMPRESA = R.CODIGOEMPRESA AND A.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR "
    "AND A.LOTEAVPREVRESCCOLET = :LOTE) ORDER BY R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.COMPLEMENTAR DESC";

constexpr const char* kSQLOrigemEstadoLote =
    "SELECT ORIGEM, ESTADO FROM AVISOPREVRESCCOLET WHERE CODIGOEMPRESA = :E AND LOTEAVPREVRESCCOLET = :L";

// The simulated pay items of the batch's contract for the simulation's dates.
constexpr const char* kSQLMovimentoSimulado =
    "SELECT M.* FROM RESCISAOMOVIMSIMUL M "
    "JOIN AVISOPREVRESCCOLET A ON A.CODIGOEMPRESA = M.CODIGOEMPRESA AND A.DATARESC = M.DATARESC "
    "AND A.DATAPGTORESC = M.DATAPGTORESC "
    "JOIN AVISOPREVRESCCOLETFUNC AF ON AF.CODIGOEMPRESA = A.CODIGOEMPRESA "
    "AND AF.LOTEAVPREVRESCCOLET = A.LOTEAVPREVRESCCOLET AND AF.CODIGOFUNCCONTR = M.CODIGOFUNCCONTR "
    "WHERE M.CODIGOEMPRESA = :E AND A.LOTEAVPREVRESCCOLET = :L AND M.CODIGOFUNCCONTR = :C "
    "AND M.COMPLEMENTAR = :S AND M.DATARESC = :R AND M.DATAPGTORESC = :P ORDER BY M.CODIGOEVENTO, M.SEQ";

// The current location's establishment of the company's contracts.
const std::string kSQLContratosDaFilial =
    "SELECT FL.CODIGOFUNCCONTR FROM FUNCLOCAL FL WHERE FL.CODIGOEMPRESA = :E AND FL.CODIGOESTAB = :F AND " +
    CondicaoVigente({.tabela = "FUNCLOCAL", .coluna = "DATATRANSF", .linha = "FL", .chaves = ChavesContrato("FL")}) +
    " ORDER BY FL.CODIGOFUNCCONTR";

std::string JuntarRescisaoColetiva(std::string_view filtro, const std::string& condicao) {
  return ApararEspacos(filtro).empty() ? condicao : std::string(filtro) + " AND " + condicao;
}

// A panel's text as a whole number; 0 when it is none.
int NumeroOuZero(std::string_view texto) {
  int n = 0;
  const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), n);
  return erro == std::errc() && fim == texto.data() + texto.size() ? n : 0;
}

}  // namespace

// ---------------------------------------------------------------- rules

bool LoteRecusadoRescisaoColetiva(int tipo, int tipoRescisao, int origem, int estado) {
  if (tipo != kExecutarRescisao) return false;
  if (origem == kOrigemLoteSimulacao) return (estado == 0 && tipoRescisao != kTipoRescisaoNormalColetiva) || estado > 1;
  if (origem == kOrigemLoteAvisoPrevio) return tipoRescisao != kTipoRescisaoNormalColetiva;
  if (origem == kOrigemLoteRescisao) return estado != 1 || tipoRescisao < 2;
  return false;
}

// A notice batch keeps state 0 and feeds a new normal run: it is offered
// beside the batches in state 1.
std::string CondicaoLoteRescisaoColetiva(int tipo, int tipoRescisao) {
  if (tipo != kExecutarRescisao) return "(Origem = 1)";
  if (tipoRescisao == kTipoRescisaoNormalColetiva) return " ((Estado = 1) or ((Origem = 0) and (Estado = 0))) ";
  return "((Estado = 1) and (Origem = 1))";
}

std::string MontarSQLDadosLoteColetivo(int tipo, int tipoRescisao, int origem) {
  const char* tabela = origem == kOrigemLoteSimulacao ? "RESCISAOSIMUL"
                       : tipo == kExecutarRescisao && tipoRescisao == kTipoRescisaoNormalColetiva ? "FUNCAVISOPREVIO"
                                                                                           : "RESCISAO";
  // The key first, then every other column of the table under its own name
  // (a simulation row leads with its dates: they are copied too).
  std::string sql = "SELECT F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, F.COMPLEMENTAR";
  for (const TnColunaDef& coluna : TnDicionario::Instancia()->PegarTabela(tabela).colunas)
    if (!IguaisSemCaixa(coluna.nome, "CODIGOEMPRESA") && !IguaisSemCaixa(coluna.nome, "CODIGOFUNCCONTR") &&
        !IguaisSemCaixa(coluna.nome, "COMPLEMENTAR"))
      sql += ", F." + coluna.nome;
  sql += std::string(" FROM ") + tabela +
         " F WHERE F.CODIGOEMPRESA = :CODIGOEMPRESA AND F.CODIGOFUNCCONTR = :CODIGOFUNCCONTR";
  if (tipo == kExecutarRescisao)
    sql += origem == kOrigemLoteAvisoPrevio ? " AND F.TIPORESCISAO = 0" : " AND F.TIPORESCISAO = 1";
  else
    sql += tipoRescisao == kTipoRescisaoNormalColetiva ? " AND F.TIPORESCISAO = 1" : " AND F.TIPORESCISAO <> 1";
  if (origem != kSemLote) {
    sql += " AND EXISTS (SELECT 1 FROM LOTERESCISAO L WHERE L.CODIGOEMPRESA = F.CODIGOEMPRESA AND "
           "L.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND L.TIPORESCISAO = F.TIPORESCISAO AND L.LOTE = :LOTE";
    if (origem == kOrigemLoteSimulacao) sql += " AND L.DATARESC = F.DATARESC AND L.DATAPGTORESC = F.DATAPGTORESC";
    sql += ")";
  }
  return sql + " ORDER BY F.COMPLEMENTAR DESC";
}

// ---------------------------------------------------------------- life cycle

TnRuvDPRescisaoColetiva::TnRuvDPRescisaoColetiva() = default;
TnRuvDPRescisaoColetiva::~TnRuvDPRescisaoColetiva() = default;

void TnRuvDPRescisaoColetiva::DataModuleCreate() {
  TnRuvDPRescisaoColetivaBase::DataModuleCreate();
  TnpqParamItem& empresa = Param(kParamColetEmpresa);
  if (empresa.Valor().EhNulo()) empresa.SetAsInteger(PegarEmpresaAtiva());
  AlterarParametro(kParamColetTipo);
}

void TnRuvDPRescisaoColetiva::CriarParametros() {
  TnRuvDPRescisaoColetivaBase::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddSeparador(kCaptionRescisaoColetiva);
  p.AddItem(kParamColetTipo, "Executar", {TnTipoCampo::Integer}, TnControleParam::Combo)
      .SetNomesValores("Rescisão=1;Editar Rescisão=2")
      .SetRequired(true)
      .SetHint("Informe se deseja executar Rescisão Coletiva ou Editar a Rescisão Coletiva.");
  p.AddItem(kParamColetTipoRescisao, "Tipo Rescisão", {TnTipoCampo::Integer}, TnControleParam::Combo)
      .SetNomesValores(
          "Normal=1;Complementar - Mesmo Mês da Rescisão=2;Complementar Diferenças da Rescisão=3;"
          "Complementar de Comissões=4;Complementar Dissídio Coletivo=5")
      .SetRequired(true);
  p.AddItemEntrada(kParamColetLote, "Lote", "LOTEAVPREVRESCCOLET")
      .SetHint("Informe o Lote do Aviso Prévio Coletivo para gerar a Rescisão.");
  p.AddItemEntrada(kParamColetEmpresa, "Empresa", "CODIGOEMPRESA");
  for (auto [alias, caption] : {std::pair{kParamColetEstab, "Filial"}, std::pair{kParamColetClassifOrgan, "Organograma"},
                                std::pair{kParamColetContratos, "Contrato"}, std::pair{kParamColetSindicato, "Sindicato"}})
    p.AddItem(alias, caption, {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao);
  p.AddItem(kParamColetOpcaoFinalizar, "Finalizar", {TnTipoCampo::String, 20}, TnControleParam::CheckList)
      .SetNomesValores(
          "Gerar Notificações=0;Gerar Termo de Rescisão do Contrato de Trabalho=2;Gerar Demonstrativo Rescisão=1")
      .SetHint("Selecione para gerar as Notificações e ou Relatórios da Rescisao");
}

// ---------------------------------------------------------------- the panel

void TnRuvDPRescisaoColetiva::AlterarParametro(const std::string& alias) {
  if (!IguaisSemCaixa(alias, kParamColetLote) && !IguaisSemCaixa(alias, kParamColetTipo) &&
      !IguaisSemCaixa(alias, kParamColetTipoRescisao))
    return;
  TnpqPowerParam& p = Params();
  const bool novo = !p.Param(kParamColetTipo).EhNulo() && p.Param(kParamColetTipo).AsInteger() == kExecutarRescisao;
  const bool semLote = ApararEspacos(GetControlValues(kParamColetLote)).empty();
  p.EdEnabledField(kParamColetTipoRescisao, novo);
  FNovoLote = novo;
  FImportar = !semLote;
  // A batch brings its own workers.
  for (const char* filtro : {kParamColetEmpresa, kParamColetEstab, kParamColetClassifOrgan, kParamColetContratos,
                             kParamColetSindicato})
    p.EdEnabledField(filtro, semLote);
}

void TnRuvDPRescisaoColetiva::LerFiltros() {
  FpLote = std::string(ApararEspacos(GetControlValues(kParamColetLote)));
  FpCodigoEmpresa = std::string(ApararEspacos(GetControlValues(kParamColetEmpresa)));
  FpCodigoEstab = std::string(ApararEspacos(GetControlValues(kParamColetEstab)));
  FpClassifOrgan = std::string(ApararEspacos(GetControlValues(kParamColetClassifOrgan)));
  FpCodigoFuncContr = std::string(ApararEspacos(GetControlValues(kParamColetContratos)));
  FpCodigoSind = std::string(ApararEspacos(GetControlValues(kParamColetSindicato)));
}

std::string TnRuvDPRescisaoColetiva::PegarFiltroLote() {
  const TnpqParamItem& tipo = Param(kParamColetTipo);
  const TnpqParamItem& tipoRescisao = Param(kParamColetTipoRescisao);
  return CondicaoLoteRescisaoColetiva(tipo.EhNulo() ? 0 : tipo.AsInteger(),
                                      tipoRescisao.EhNulo() ? 0 : tipoRescisao.AsInteger());
}

std::string TnRuvDPRescisaoColetiva::FiltroLookupLote(std::string_view filtro) {
  return JuntarRescisaoColetiva(filtro, PegarFiltroLote());
}

std::string TnRuvDPRescisaoColetiva::FiltroLookupContrato(std::string_view filtro) {
  const int filial = NumeroOuZero(ApararEspacos(GetControlValues(kParamColetEstab)));
  if (filial <= 0) return std::string(filtro);
  std::vector<std::int64_t> contratos;
  auto ds = ExecutarSQL(kSQLContratosDaFilial, {{"E", Param(kParamColetEmpresa).AsInteger()}, {"F", filial}});
  for (ds->First(); !ds->Eof(); ds->Next()) contratos.push_back(ds->Fields(0).ComoInteger());
  // An establishment without contracts offers none.
  if (contratos.empty()) return JuntarRescisaoColetiva(filtro, "(CodigoFuncContr < 0)");
  return JuntarRescisaoColetiva(filtro, FilterInterval("CodigoFuncContr", MontarInclusion(contratos), false));
}

bool TnRuvDPRescisaoColetiva::HaLotesDiferentes() {
  if (NumeroOuZero(ApararEspacos(GetControlValues(kParamColetTipoRescisao))) <= 1 || !FpLote.empty()) return false;
  TnParametros p{{"pCodigoEmpresa", NumeroOuZero(FpCodigoEmpresa)}};
  // The distinct batches of the selection's contracts (none is a batch too).
  std::string sql = std::string("select distinct A.LoteAvPrevRescColet ") + kContratosLocalSindicato +
                    "left join AvisoPrevRescColetFunc A on A.CodigoEmpresa = F.CodigoEmpresa and A.CodigoFuncContr "
                    "= F.CodigoFuncContr where F.CodigoEmpresa = :pCodigoEmpresa";
  struct TnFiltro {
    const char* coluna;
    const std::string& texto;
    const char* alias;
    int tipo;
  };
  const TnFiltro filtros[] = {{"F.CodigoFuncContr", FpCodigoFuncContr, kParamColetContratos, kInclusaoInteiro},
                              {"FL.CodigoEstab", FpCodigoEstab, kParamColetEstab, kInclusaoInteiro},
                              {"FL.ClassifOrgan", FpClassifOrgan, kParamColetClassifOrgan, kInclusaoTexto},
                              {"FS.CodigoSind", FpCodigoSind, kParamColetSindicato, kInclusaoInteiro}};
  for (const TnFiltro& f : filtros) {
    try {
      sql += CondicaoIntervalo(f.coluna, f.texto, f.tipo, f.alias, p);
    } catch (const std::invalid_argument& e) {
      throw EnParam(f.alias, e.what());
    }
  }
  return ExecutarSQL(sql, p)->RecordCount() > 1;
}

void TnRuvDPRescisaoColetiva::Executar() {
  if (Wizard()) return;
  LerFiltros();
  AlterarParametro(kParamColetLote);
  if (HaLotesDiferentes()) throw EnParam(kParamColetLote, kMsgLotesDiferentes);
  TnRuvDPRescisaoColetivaBase::Executar();
}

// ---------------------------------------------------------------- the batch

std::pair<int, int> TnRuvDPRescisaoColetiva::OrigemEstadoLote() {
  if (FLote == 0) return {-1, -1};
  auto ds = ExecutarSQL(kSQLOrigemEstadoLote, {{"E", FCodigoEmpresa}, {"L", FLote}});
  if (ds->IsEmpty()) return {-1, -1};
  const TnField& origem = ds->FieldByName("ORIGEM");
  const TnField& estado = ds->FieldByName("ESTADO");
  return {origem.EhNulo() ? -1 : origem.ComoInteger(), estado.EhNulo() ? -1 : estado.ComoInteger()};
}

void TnRuvDPRescisaoColetiva::ValidarLote() {
  if (!FImportar || FLote == 0) return;
  const auto [origem, estado] = OrigemEstadoLote();
  if (estado == -1) return;
  const TnpqParamItem& tipoRescisao = Param(kParamColetTipoRescisao);
  if (!LoteRecusadoRescisaoColetiva(FTipo, tipoRescisao.EhNulo() ? 0 : tipoRescisao.AsInteger(), origem, estado))
    return;
  SetTabAtiva("Parametros");
  throw EnParam(kParamColetLote, kMsgLoteNaoPermitido);
}

std::string TnRuvDPRescisaoColetiva::PegarSQLDadosLote() {
  return MontarSQLDadosLoteColetivo(FTipo, FTipoRescisao, FLote == 0 ? kSemLote : OrigemEstadoLote().first);
}

TnParametros TnRuvDPRescisaoColetiva::PegarParametrosDadosLote(int empresa, int contrato) {
  TnParametros p{{"CODIGOEMPRESA", empresa}, {"CODIGOFUNCCONTR", contrato}};
  if (FLote != 0) p.Adicionar("LOTE", FLote);
  return p;
}

// The wizard appends its conditions.
std::string TnRuvDPRescisaoColetiva::PegarSQLFuncionarios() {
  return std::string("select F.CodigoFuncContr, F.DataAdm, F.DataOpcaoFGTS ") + kContratosLocalSindicato +
         "where F.CodigoEmpresa = :CODIGOEMPRESA";
}

std::string TnRuvDPRescisaoColetiva::PegarSQLSaldosLote() { return kSQLSaldosLote; }

// ---------------------------------------------------------------- the pay items

// Each worker's items are brought once, while he has no movement on the
// page: showing the page again keeps what is there, typed or brought.
void TnRuvDPRescisaoColetiva::CarregarDadosRescisaoMovimento(TnClientDataSet& movimento) {
  const int origem = FLote == 0 ? kOrigemLoteAvisoPrevio : OrigemEstadoLote().first;
  if (origem == kOrigemLoteRescisao) return;
  TnClientDataSet& grade = nClientDataSet();
  if (grade.IsEmpty()) return;
  movimento.DisableControls();
  grade.DisableControls();
  const TnBookmark marca = grade.GetBookmark();
  struct TnReligar {
    TnClientDataSet &grade, &movimento;
    const TnBookmark& marca;
    ~TnReligar() {
      if (grade.BookmarkValid(marca)) grade.GotoBookmark(marca);
      grade.EnableControls();
      movimento.EnableControls();
    }
  } religar{grade, movimento, marca};
  if (origem == kOrigemLoteSimulacao)
    CarregarMovimentoSimulado(movimento);
  else if (origem == kOrigemLoteAvisoPrevio)
    CarregarEventosFixosVariaveis(movimento);
}

void TnRuvDPRescisaoColetiva::CarregarMovimentoSimulado(TnClientDataSet& movimento) {
  TnClientDataSet& grade = nClientDataSet();
  for (grade.First(); !grade.Eof(); grade.Next()) {
    if (!movimento.IsEmpty()) continue;
    auto simulado = ExecutarSQL(kSQLMovimentoSimulado, {{"E", FCodigoEmpresa},
                                                        {"L", FLote},
                                                        {"C", grade.FieldByName("CodigoFuncContr").ComoInteger()},
                                                        {"S", static_cast<int>(FComplementar)},
                                                        {"R", FDataRescOrig},
                                                        {"P", FDataPgtoRescOrig}});
    for (simulado->First(); !simulado->Eof(); simulado->Next()) {
      movimento.Append();
      for (int i = 0; i < movimento.FieldCount(); ++i) {
        TnField& campo = movimento.Fields(i);
        if (campo.FieldKind() == TnFieldKind::fkLookup || campo.Calculado() || campo.ReadOnly) continue;
        if (const TnField* origem = simulado->FindField(campo.Nome())) campo.DefinirValor(origem->Valor());
      }
      movimento.FieldByName("COMPLEMENTAR").DefinirValor(static_cast<int>(FComplementar));
      movimento.Post();
    }
  }
}

void TnRuvDPRescisaoColetiva::CarregarEventosFixosVariaveis(TnClientDataSet& movimento) {
  TnClientDataSet& grade = nClientDataSet();
  for (grade.First(); !grade.Eof(); grade.Next()) {
    if (!movimento.IsEmpty()) continue;
    const int empresa = grade.FieldByName("CodigoEmpresa").ComoInteger();
    const int contrato = grade.FieldByName("CodigoFuncContr").ComoInteger();
    int seq = 0;
    for (const payroll::TnEventoMovimRescisao& item :
         payroll::PegarEvFixVarParaMovimRescisao(empresa, contrato, FDataRescisao)) {
      movimento.Append();
      movimento.FieldByName("CODIGOEMPRESA").DefinirValor(empresa);
      movimento.FieldByName("CODIGOFUNCCONTR").DefinirValor(contrato);
      movimento.FieldByName("COMPLEMENTAR").DefinirValor(static_cast<int>(FComplementar));
      movimento.FieldByName("CODIGOEVENTO").DefinirValor(item.evento);
      movimento.FieldByName("SEQ").DefinirValor(++seq);
      if (item.referencia > TnDecimal()) movimento.FieldByName("REFEREVENTO").DefinirValor(item.referencia);
      if (item.valor > TnDecimal()) movimento.FieldByName("VALOREVENTO").DefinirValor(item.valor);
      movimento.FieldByName("CODIGOOUTEMP").DefinirValor(item.outraEmpresa);
      movimento.FieldByName("CODIGOCENTROCUSTO").DefinirValor(item.centroCusto);
      DefinirValorProtegido(movimento.FieldByName("ORIGEMDADO"), TnValor(1));
      movimento.Post();
    }
  }
}

// ---------------------------------------------------------------- the grid

void TnRuvDPRescisaoColetiva::ValidarFuncionarioIncluido() {
  TnClientDataSet& g = nClientDataSet();
  const TnParametros chave{{"E", g.FieldByName("CodigoEmpresa").ComoInteger()},
                           {"C", g.FieldByName("CodigoFuncContr").ComoInteger()}};
  const char* condicao = "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C";
  if (PegarTemRegistro("FUNCAVISOPREVIO", "CODIGOFUNCCONTR", condicao, chave))
    throw std::runtime_error(kMsgFuncionarioComAvisoPrevio);
  if (!PegarValorCampo("FUNCIONARIO", "DATADEM", condicao, chave).EhNulo())
    throw std::runtime_error(kMsgFuncionarioComRescisao);
}

// ---------------------------------------------------------------- the end

void TnRuvDPRescisaoColetiva::DepoisExecutar() {
  if (FNovoLote) {
    AdicionarResumo("");
    AdicionarResumo("Gerando lote rescisão coletiva...", TnCorResumo::Padrao, true);
    Execucao().GerarLote(kOrigemLoteRescisao, FTipoRescisao);
    AdicionarResumo("Lote rescisão coletiva gerado com sucesso");
  } else if (FTipo == 2) {
    AdicionarResumo("");
    AdicionarResumo("Atualizando lote rescisão coletiva...", TnCorResumo::Padrao, true);
    Execucao().AtualizarLote(FTipoRescisao);
    AdicionarResumo("Lote rescisão coletiva atualizado com sucesso");
  }
  Contexto().Conexao().Commit(1);
}

// ---------------------------------------------------------------- reports

std::string TnRuvDPRescisaoColetiva::PegarRelatorioDemonstrativo(
    std::vector<std::pair<std::string, std::string>>& parametros) {
  parametros = {{"pEmpresaAtiva", std::to_string(FCodigoEmpresa)},
                {"pLote", std::to_string(FLote)},
                {"pComplementarCheck", std::to_string(FComplementar)},
                {"pDemonstMed", "1"},
                {"pTipoEvento", "4;5;6"},
                {"pCopias", "1"},
                {"oStep_1", "0"}};
  return kRelatorioDemonstRescisao;
}

// The real run offers no simulated term.
std::string TnRuvDPRescisaoColetiva::PegarRelatorioTermoSimulado(std::vector<std::string>& lista) {
  lista.clear();
  return {};
}

void TnRuvDPRescisaoColetiva::PegarTituloRelatorio(std::string& titulo, std::string& hint) {
  titulo = "Relatório Termo de Rescisão Coletiva do Contrato de Trabalho";
  hint = "Exibe o Relatório do Termo de Rescisão do Contrato de Trabalho dos Funcionários Selecionados";
}

}  // namespace corvane

namespace nRuvDPRescisaoColetiva_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDPRescisaoColetiva>(corvane::kFatosRescisaoColetiva));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPRescisaoColetiva_U
