/*
 * Runs a spreadsheet template for each company named in it and gives a company with movement its
 * own page, "Emp" plus its code. ExecutarInterno reads the defined names and calls
 * ExecutarEmpresa, which copies the template, repeats its rows per value found in curMovimento,
 * recalculates, applies the exclusion and page steps and takes the formulas out. The cell
 * functions read cursors opened at first use and kept until Finalizar; MontarQuebra and
 * AplicarQuebra narrow them to the key a cell asks for. Replication must come before
 * recalculation, because it fills FIndexFieldNames and FIndiceQuebra, which shape those keys.
 */
#include "nRuvDMPlanilha_U.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <set>
#include <stdexcept>

#include "nSQLPlanilha_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nSQLNomeado_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nLog_U.h"
#include "platform/payroll/debts/nRotinasDebito_U.h"

namespace corvane {

using namespace fw;
using report::TnPagina;
using report::TnQuebra;

std::string MsgColunaReplicacaoInvalida(const std::string& texto) {
  return "Coluna de Replicação " + texto + " Inválida!";
}

namespace {

constexpr const char* kClasse = "TnRuvDMPlanilha";
// In a replication column this mark ties a row to the keyword row above it, so the two are
// repeated together as one block.
constexpr const char* kMarcaBloco = "...";
constexpr const char* kMsgCampoNaoExisteSemPonto = "Campo não existe";

// The defined names of the template.
constexpr const char* kNomeEmpresas = "Empresas";
constexpr const char* kNomePeriodoCalculo = "PeriodoCalculo";
constexpr const char* kNomeFiliais = "Filiais";
constexpr const char* kNomeFuncionarios = "Funcionarios";
constexpr const char* kNomeCentroCustos = "CentroCustos";
constexpr const char* kNomeLocalContabil = "LocalContabil";
constexpr const char* kNomeReplicacao = "Replicacao";

// The replication keywords and the movement column of each.
struct TnPalavraReplicacao {
  const char* palavra;
  const char* coluna;
};
// The column must be present in the movement statement, or AdicionarCampoQuebra refuses the
// keyword. OUTEMP and CENCUSTO are the two that make TemColunaRateio choose the statement with
// apportionment.
constexpr TnPalavraReplicacao kPalavrasReplicacao[] = {{"FUNC", "CODIGOFUNCCONTR"},
                                                       {"OUTEMP", "CODIGOOUTEMP"},
                                                       {"CENCUSTO", "CODIGOCENTROCUSTO"},
                                                       {"ESTAB", "CODIGOESTAB"},
                                                       {"ORGAN", "CLASSIFORGAN"}};

std::string MaiusculasPlanilha(std::string texto) {
  std::transform(texto.begin(), texto.end(), texto.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return texto;
}

std::string Aparar(const std::string& texto) {
  const auto inicio = texto.find_first_not_of(" \t\r\n");
  // A blank text has no first character to keep, and substr called with npos would throw.
  if (inicio == std::string::npos) return {};
  return texto.substr(inicio, texto.find_last_not_of(" \t\r\n") - inicio + 1);
}

std::vector<std::string> DividirPontoVirgula(const std::string& texto) {
  std::vector<std::string> partes;
  std::size_t inicio = 0;
  // Empty pieces are kept, so positions hold: "A; ;C" gives "A", "" and "C", and an empty text
  // gives one empty piece.
  while (inicio <= texto.size()) {
    std::size_t fim = texto.find(';', inicio);
    if (fim == std::string::npos) fim = texto.size();
    partes.push_back(Aparar(texto.substr(inicio, fim - inicio)));
    inicio = fim + 1;
  }
  return partes;
}

// A code or column argument: its text read as a number and taken to the
// nearest whole number; a missing, empty or non-numeric one (a keyword of
// the template page, "FUNC") is `faltando`.
double NumeroArgumento(const report::TnParametrosFuncao& p, std::size_t i, double faltando) {
  std::string texto = Aparar(report::ParametroTexto(p, i));
  if (texto.empty()) return faltando;
  // A comma is read as the decimal sign, so "12,5" is 12.5. "1.234,5" becomes "1.234.5", which
  // strtod cannot read to its end, and so it counts as missing.
  std::replace(texto.begin(), texto.end(), ',', '.');
  char* fim = nullptr;
  const double n = std::strtod(texto.c_str(), &fim);
  if (!fim || *fim != '\0' || !std::isfinite(n)) return faltando;
  return n;
}
int Inteiro(const report::TnParametrosFuncao& p, std::size_t i) {
  // Halves go away from zero, so "2,5" gives 3. A missing argument gives -1, which MontarQuebra
  // reads as not given and BuscarPorChave refuses as a column.
  return static_cast<int>(std::lround(NumeroArgumento(p, i, -1)));
}
// Rounded like Inteiro but kept as a double, so a code beyond the range of int is not cut.
double Real(const report::TnParametrosFuncao& p, std::size_t i) { return std::round(NumeroArgumento(p, i, -1.0)); }
// A classification argument, every apostrophe removed.
std::string Classificacao(const report::TnParametrosFuncao& p, std::size_t i) {
  // ReplicarNivel writes a classification between apostrophes, '01.02' for 01.02; taking them off
  // gives back the value the cursors hold.
  std::string texto = report::ParametroTexto(p, i);
  texto.erase(std::remove(texto.begin(), texto.end(), '\''), texto.end());
  return texto;
}
// A list of pay items: a range's values joined with ";", or the text given.
std::string ListaEventos(const report::TnParametrosFuncao& p, std::size_t i) {
  if (i >= p.size() || !p[i].presente) return {};
  if (!p[i].vetor) return report::ParametroTexto(p, i);
  std::string lista;
  // Empty cells are passed over, so a range holding 100, nothing and 205 gives "100;205".
  for (const auto& linha : *p[i].vetor)
    for (const auto& v : linha)
      if (!v.EhVazio()) lista += (lista.empty() ? "" : ";") + v.Exibir();
  return lista;
}

int IndiceCampo(const TnClientDataSet& ds, std::string_view nome) {
  // Case is ignored, so "CodigoEstab" finds CODIGOESTAB; -1 means the cursor has no such column.
  for (int i = 0; i < ds.FieldCount(); ++i)
    if (MaiusculasPlanilha(ds.Fields(i).Nome()) == MaiusculasPlanilha(std::string(nome))) return i;
  return -1;
}

int TipoConPlanilha() { return TnContextoHost::Atual().Conexao().PegarTipoCon(); }

// The statement's text when it is a registered name, else the text itself.
std::string PegarSQL(const std::string& textoOuNome) {
  const std::string* texto = PegarSQLNomeado(textoOuNome, TipoConPlanilha());
  return texto ? *texto : textoOuNome;
}

// A value put into a field: converted to the field's kind.
TnValor ValorDoCampo(const TnField& campo, const TnValor& valor) {
  if (valor.EhNulo()) return valor;
  switch (campo.DataType()) {
    case TnTipoCampo::SmallInt:
    case TnTipoCampo::Integer:
    case TnTipoCampo::LargeInt:
      // Range bounds have to be of the column's kind: a cost centre argument held as the double
      // 12.0 becomes the integer 12 for an integer column.
      return TnValor(static_cast<std::int64_t>(std::llround(valor.ComoDouble())));
    case TnTipoCampo::String:
      return TnValor(valor.ComoString());
    default:
      return valor;
  }
}

}  // namespace

TnRuvDMPlanilha::TnRuvDMPlanilha() = default;
TnRuvDMPlanilha::~TnRuvDMPlanilha() = default;

void TnRuvDMPlanilha::DataModuleDestroy() {
  MasckEvento.reset();
  report::TnDMPlanilha::DataModuleDestroy();
}

// ---------------------------------------------------------------- the run

void TnRuvDMPlanilha::Registrar(const std::string& texto, int peso) {
  GetProgresso().IncProgressoTotal(texto, peso);
  Logar(kClasse, texto);
}

void TnRuvDMPlanilha::ChecarCancelamento() {
  // Cancelling travels as an exception of its own type, so it leaves any depth of the run and
  // ExecutarInterno can end quietly instead of reporting an error.
  if (Cancelado()) throw Cancelamento{};
}

namespace {
// The text of a defined name of the template; empty when it has none.
std::string TextoDoNome(const report::TnDMPlanilha& dm, const char* nome) {
  const auto local = dm.FindDefinedNames(nome);
  return local ? dm.GetStringValue(*local) : std::string();
}
}  // namespace

void TnRuvDMPlanilha::ExecutarInterno() {
  executando_ = true;
  try {
    // Read before LerConfiguracoes, which later only tests whether it is blank.
    FPeriodoCalculo = TextoDoNome(*this, kNomePeriodoCalculo);
    // A "." or ";" in the text counts as several periods: "10" is one, "10;12" is more. With
    // several, MontarQuebra leaves COMPET out of the key, so sums run over all of them.
    FEhMultiplosPeriodoCalculo = FPeriodoCalculo.find_first_of(".;") != std::string::npos;
    GetProgresso().MostrarSimples();
    GetProgresso().ConfigurarBtnCancel([this] { Cancelar(); });
    GetProgresso().SetEhCircular(true);
    Registrar(std::string(kClasse) + " inicio TnRuvDMPlanilha.Executar");
    LerConfiguracoes();
    for (int codigo : CodigosEmpresas()) ExecutarEmpresa(codigo);
  } catch (const Cancelamento&) {
    Finalizar();
    return;
  } catch (...) {
    // Finalizar runs on the normal end, on a cancel and on an error alike, because it clears the
    // workbook's tag and releases the cursors.
    Finalizar();
    throw;
  }
  Finalizar();
}

void TnRuvDMPlanilha::LerConfiguracoes() {
  FEmpresas = TextoDoNome(*this, kNomeEmpresas);
  if (Aparar(FEmpresas).empty()) throw std::runtime_error(kMsgEmpresasNaoInformada);
  FIndexFieldNames.clear();
  GetcxSpreadSheetBook().SetTag(this);
  if (Aparar(FPeriodoCalculo).empty()) throw std::runtime_error(kMsgPeriodoCalculoNaoInformado);
  FFiliais = TextoDoNome(*this, kNomeFiliais);
  FFuncionarios = TextoDoNome(*this, kNomeFuncionarios);
  FCentroCustos = TextoDoNome(*this, kNomeCentroCustos);
  FLocalContabil = TextoDoNome(*this, kNomeLocalContabil);
  // Every text is checked before anything runs, so that a bad one stops
  // the run naming its defined name.
  RestricaoPeriodos("CODIGOPERCALCULO");
  RestricaoFiliais("CODIGOESTAB");
  RestricaoFuncionarios("CODIGOFUNCCONTR");
  RestricaoCentroCustos("CODIGOCENTROCUSTO");
  RestricaoLocalContabil("CODIGOLOCALCTB");
  Registrar(std::string(kClasse) + " Configurações iniciais");
  niveis_.clear();
  const std::string replicacao = MaiusculasPlanilha(TextoDoNome(*this, kNomeReplicacao));
  // The levels are column letters, outermost first: "B;C" replicates column B and then, inside
  // each of its values, column C.
  if (!Aparar(replicacao).empty()) niveis_ = DividirPontoVirgula(replicacao);
  // Has to follow the filling of niveis_, which it walks; the result decides which movement
  // statement AbrirMovimento runs.
  FTemRateio = TemColunaRateio();
}

// The companies of "Empresas" in the order written, each once.
std::vector<int> TnRuvDMPlanilha::CodigosEmpresas() const {
  std::vector<int> codigos;
  std::set<std::int64_t> vistos;
  std::vector<TnFaixa> faixas;
  try {
    faixas = LerIntervalo(FEmpresas, kInclusaoInteiro);
  } catch (const std::invalid_argument& e) {
    throw std::runtime_error(std::string(kNomeEmpresas) + ": " + e.what());
  }
  for (const TnFaixa& f : faixas) {
    const std::int64_t de = f.de.ComoInt64();
    // A range without an end is a single code. Ranges 1 to 3 and 2 to 4 give 1, 2, 3 and 4, since
    // the set drops the second 2 and 3.
    const std::int64_t ate = f.ate ? f.ate->ComoInt64() : de;
    for (std::int64_t c = de; c <= ate; ++c) {
      if (!vistos.insert(c).second) continue;
      // Tested after the repeats are dropped and before adding, so repeats do not count and a huge
      // range stops at the first code past the limit instead of being walked to its end.
      if (codigos.size() == kMaximoEmpresasPlanilha)
        throw std::runtime_error(std::string(kNomeEmpresas) + ": mais de " + std::to_string(kMaximoEmpresasPlanilha) +
                                 " empresas informadas");
      codigos.push_back(static_cast<int>(c));
    }
  }
  return codigos;
}

bool TnRuvDMPlanilha::TemColunaRateio() const {
  // The cast is there because LayoutAsTable is not const; the page is only read here.
  const TnPagina& modelo = const_cast<TnRuvDMPlanilha*>(this)->LayoutAsTable();
  for (const std::string& nivel : niveis_) {
    const int coluna = report::ColunaDeLetras(nivel);
    // A level that names no column is passed over here just as ReplicarNivel passes over it.
    if (coluna < 0) continue;
    for (int r = 0; r <= modelo.UltimaLinha(); ++r) {
      const std::string texto = modelo.Texto(r, coluna);
      if (texto == "OUTEMP" || texto == "CENCUSTO") return true;
    }
  }
  return false;
}

void TnRuvDMPlanilha::ExecutarEmpresa(int codigo) {
  const std::string cod = std::to_string(codigo);
  IniciarQuebra();
  Registrar("*** Inicio Empresa: " + cod);
  Registrar(" Empresa: " + cod);
  ChecarCancelamento();
  FCodigoEmpresa = codigo;
  // Asking with true makes a company without a competence in the chosen periods stop the run
  // before its page is touched.
  CalcularCompetencia(true);
  IniciarQuebra();
  paginaNome_ = "Emp" + cod;
  Registrar("Emp: " + cod + " configurar ini");
  // The page of an earlier run is deleted before the movement is opened, so the new page does not
  // mix with old rows. The current page goes back to 0 because a deletion shifts the indexes after
  // it.
  if (const int antiga = Pasta().IndicePagina(paginaNome_); antiga >= 0) {
    Pasta().ExcluirPagina(antiga);
    SetPaginaAtual(0);
  }
  AbrirMovimento();
  // A company without movement gets no page, and the loop in ExecutarInterno goes on with the next
  // one.
  if (!curMovimento || !curMovimento->Active() || curMovimento->IsEmpty()) return;

  Pasta().AdicionarPagina(paginaNome_);
  SetPaginaAtual(static_cast<int>(Pasta().Paginas().size()) - 1);
  Registrar("Emp: " + cod + " criar page");
  const TnPagina& modelo = LayoutAsTable();
  if (modelo.UltimaLinha() >= 0) {
    SpreadSheetDataToClipboardData(modelo, {0, modelo.UltimaLinha()});
    ClipboardDataToSpreadSheet(DestinoAsTable(), 0);
  }
  cxSSClipboard().str({});
  GetProgresso().LimparExibirCountTotal();
  CopiarLinhasOrigemParaDestino();
  GetProgresso().LimparExibirCountTotal();
  SincronizarColunasOrigemDestino();

  LimparQuebras();
  // Outer levels first: each level reads the keys the level before it stored in listas_.
  for (std::size_t nivel = 0; nivel < niveis_.size(); ++nivel) ReplicarNivel(nivel);

  // Comes after the last level, because the cell functions build their keys from the break fields
  // gathered while replicating.
  Recalcular();
  Registrar("Emp: " + cod + " recalc");
  FContadorExclusao = 0;
  if (ColunaExclusao() == -1) {
    SemExclusao();
    Registrar("Emp: " + cod + " fim sem Excl");
  } else {
    ExclusaoEtapa01();
    ExclusaoEtapa02();
    // The third and fourth steps start from values calculated after the first two, so this call
    // has to stay between them.
    Recalcular();
    ExclusaoEtapa03();
    ExclusaoEtapa04();
    Registrar("Emp: " + cod + " fim Excl");
  }
  if (ColunaMontagem() >= 0) {
    Registrar("Emp: " + cod + " inicio Montar Paginas");
    MontarPagina();
    Registrar("Emp: " + cod + " fim Montar Paginas");
  }
  Recalcular();
  // Follows the last recalculation, so the values left are final; the cursors the formulas read
  // are released at the end of the run.
  TirarFormulas();
  Registrar("Tirar formulas.");
  // Walked from the innermost level out, the reverse of the replication. FColunaReplicacao is set
  // before each call to name the column being finished.
  for (auto nivel = niveis_.rbegin(); nivel != niveis_.rend(); ++nivel) {
    FColunaReplicacao = report::ColunaDeLetras(*nivel);
    FinalizarExclusao();
  }
  Registrar("*** fim Empresa: " + cod);
}

// The form used while cells are calculated: a company without a competence leaves empty dates
// instead of raising an error.
void TnRuvDMPlanilha::CarregarCompetencia() { CalcularCompetencia(false); }

void TnRuvDMPlanilha::CalcularCompetencia(bool exigir) {
  const std::string onde = "CODIGOEMPRESA = :CODIGOEMPRESA" + RestricaoPeriodos("CODIGOPERCALCULO");
  const TnParametros parametros{{"CODIGOEMPRESA", FCodigoEmpresa}};
  const TnValor primeira = PegarValorCampo("PERIODOCALCULO", "MIN(COMPET)", onde, parametros);
  // MIN over no rows gives null, which is how a company without any of the chosen periods shows
  // itself.
  if (primeira.EhNulo()) {
    if (exigir) throw std::runtime_error(kMsgCompetenciaNaoLocalizada);
    FCompetencia = {};
    return;
  }
  const TnValor ultima = PegarValorCampo("PERIODOCALCULO", "MAX(COMPET)", onde, parametros);
  // The interval runs from the first COMPET to the end of the last one's month: periods of January
  // and March give January's COMPET through the last day of March.
  FCompetencia = {primeira.ComoData(), ultima.ComoData().FimDoMes()};
}

void TnRuvDMPlanilha::Finalizar() {
  executando_ = false;
  GetcxSpreadSheetBook().SetTag(nullptr);
  const int paginas = static_cast<int>(Pasta().Paginas().size());
  // Shows the third page when there are that many, else the last: index 2 with five pages, index 1
  // with two.
  if (paginas > 0) Pasta().SetAtiva(std::min(2, paginas - 1));
  DestruirCursores();
}

void TnRuvDMPlanilha::DestruirCursores() {
  for (TnCursor* c :
       {&curMovimento, &curProvisao13Sal, &curOrganograma, &curProvisao13SalRat, &curProvisaoFerias,
        &curProvisaoFeriasRat, &curFuncionario, &curGPS, &curFuncTotais, &curOutraEmpresa, &curCalculoEvento,
        &curCalculoRateio, &curImpostoCalculo, &curFuncHistCargo, &curFuncSindicato, &curFuncSalario, &curFuncEscala})
    c->reset();
  // The map is keyed by the cursor's address, so its entries go with the cursors; a later cursor
  // placed at the same address would otherwise inherit old dates.
  competenciaProvisao_.clear();
}

// ---------------------------------------------------------------- restrictions

std::string TnRuvDMPlanilha::Restricao(const char* coluna, const std::string& texto, const char* nomeDefinido) const {
  try {
    // Callers put the result straight after another condition, as CalcularCompetencia does, so it
    // has to bring its own connective.
    return FilterInterval(coluna, Aparar(texto), true, kInclusaoInteiro, TipoConPlanilha());
  } catch (const std::invalid_argument& e) {
    // The reader's own message does not say which text was wrong, so the defined name is put in
    // front of it.
    throw std::runtime_error(std::string(nomeDefinido) + ": " + e.what());
  }
}
std::string TnRuvDMPlanilha::RestricaoEmpresas(const char* coluna) const {
  return Restricao(coluna, FEmpresas, kNomeEmpresas);
}
std::string TnRuvDMPlanilha::RestricaoFiliais(const char* coluna) const {
  return Restricao(coluna, FFiliais, kNomeFiliais);
}
std::string TnRuvDMPlanilha::RestricaoPeriodos(const char* coluna) const {
  return Restricao(coluna, FPeriodoCalculo, kNomePeriodoCalculo);
}
std::string TnRuvDMPlanilha::RestricaoFuncionarios(const char* coluna) const {
  return Restricao(coluna, FFuncionarios, kNomeFuncionarios);
}
std::string TnRuvDMPlanilha::RestricaoCentroCustos(const char* coluna) const {
  return Restricao(coluna, FCentroCustos, kNomeCentroCustos);
}
std::string TnRuvDMPlanilha::RestricaoLocalContabil(const char* coluna) const {
  return Restricao(coluna, FLocalContabil, kNomeLocalContabil);
}

// ---------------------------------------------------------------- the movement

void TnRuvDMPlanilha::AbrirMovimento() {
  const TnParametros parametros{{"CODIGOEMPRESA", FCodigoEmpresa}};
  if (curMovimento && curMovimento->Active()) {
    // The restrictions come from the defined names and do not change during a run, so for the next
    // company the same statement is run again with the new code only.
    RefreshSQL(*curMovimento, parametros);
  } else {
    std::string restricao = RestricaoFiliais("FL.CodigoEstab") + RestricaoPeriodos("FPC.CODIGOPERCALCULO") +
                            RestricaoFuncionarios("FPC.CodigoFuncContr") + RestricaoLocalContabil("FLC.CodigoLocalCTB");
    // The alias CR is used only with the apportionment statement, so the cost centre filter is
    // left out for the plain one.
    if (FTemRateio) restricao += RestricaoCentroCustos("CR.CODIGOCENTROCUSTO");
    const std::string sql = PegarSQL(FTemRateio ? kSQLPlanMovimentoRateio : kSQLPlanMovimento);
    curMovimento = ExecutarSQL(FormatarRestricoes(sql, {restricao}), parametros);
  }
  ixMovimento_CodigoEstab = IndiceCampo(*curMovimento, "CodigoEstab");
  ixMovimento_CodigoFuncContr = IndiceCampo(*curMovimento, "CodigoFuncContr");
  ixMovimento_ClassifOrgan = IndiceCampo(*curMovimento, "ClassifOrgan");
  if (FTemRateio) {
    ixMovimento_CodigoCentroCusto = IndiceCampo(*curMovimento, "CodigoCentroCusto");
    ixMovimento_CodigoOutEmp = IndiceCampo(*curMovimento, "CodigoOutEmp");
  }
}

// ---------------------------------------------------------------- replication

void TnRuvDMPlanilha::LimparQuebras() {
  FIndiceQuebra.clear();
  FIndexFieldNames.clear();
  // An empty key, the parent of the keys made by the first level.
  raiz_ = std::make_unique<TnQuebra>();
  listas_.clear();
  // One list per level: listas_[0] holds the keys written by the first level and read by the
  // second.
  listas_.resize(niveis_.size());
  if (curMovimento) curMovimento->SetIndexFieldNames("");
}

void TnRuvDMPlanilha::AdicionarCampoQuebra(const std::string& palavra) {
  const std::string maiuscula = MaiusculasPlanilha(palavra);
  const TnPalavraReplicacao* achada = nullptr;
  for (const auto& p : kPalavrasReplicacao)
    if (maiuscula == p.palavra) achada = &p;
  if (!achada) throw std::runtime_error(MsgColunaReplicacaoInvalida(maiuscula));
  // Set even when the field is already in the index, because ContarQuebras and the copying loop
  // read the current level's column from it.
  ixMovimento = IndiceCampo(*curMovimento, achada->coluna);
  if (ixMovimento < 0) throw std::runtime_error(MsgColunaReplicacaoInvalida(maiuscula));
  const std::string nome = curMovimento->Fields(ixMovimento).Nome();
  const auto nomes = DividirPontoVirgula(MaiusculasPlanilha(FIndexFieldNames));
  // A field enters once: ESTAB and then FUNC give "CODIGOESTAB;CODIGOFUNCCONTR", and a second
  // ESTAB block changes nothing. This order puts equal values side by side, which the counting and
  // the copying rely on.
  if (FIndexFieldNames.empty() || std::find(nomes.begin(), nomes.end(), MaiusculasPlanilha(nome)) == nomes.end()) {
    FIndexFieldNames += (FIndexFieldNames.empty() ? "" : ";") + nome;
    curMovimento->SetIndexFieldNames(FIndexFieldNames);
  }
  FIndiceQuebra = DividirPontoVirgula(MaiusculasPlanilha(FIndexFieldNames));
}

// How many times the break column's value changes walking the rows (the
// value before the first taken as 0); the cursor is left where it was.
int TnRuvDMPlanilha::ContarQuebras() {
  TnClientDataSet& mov = *curMovimento;
  const TnBookmark marca = mov.GetBookmark();
  int n = 0;
  // Starting from "0" leaves a leading run of zeros uncounted, as the copying loop writes no block
  // for them: 0, 0, 5, 5, 8 gives 2.
  std::string anterior = "0";
  for (mov.First(); !mov.Eof(); mov.Next()) {
    const std::string v = mov.Valor(ixMovimento).ComoString();
    if (v != anterior) {
      ++n;
      anterior = v;
    }
  }
  if (mov.BookmarkValid(marca)) mov.GotoBookmark(marca);
  return n;
}

void TnRuvDMPlanilha::ReplicarNivel(std::size_t nivel) {
  const int coluna = report::ColunaDeLetras(niveis_[nivel]);
  if (coluna < 0) return;  // the level is skipped: its key list stays empty
  FColunaReplicacao = coluna;
  const std::string cod = std::to_string(FCodigoEmpresa);
  Registrar("Emp: " + cod + " inicio Repl");
  const bool maisInterno = nivel + 1 == niveis_.size();
  TnClientDataSet& mov = *curMovimento;
  std::size_t p = 0;
  int r = 0;
  // The last row is asked for again on each turn, because the blocks inserted below push it down.
  while (r <= DestinoAsTable().UltimaLinha()) {
    TnPagina& pagina = DestinoAsTable();
    Registrar("Inicio Repl. Total Linhas: " + std::to_string(pagina.UltimaLinha() + 1), 100);
    ChecarCancelamento();
    // A text that is neither empty nor the mark is taken as a keyword, and one not in the table
    // ends the run with the message for an invalid column.
    const std::string texto = pagina.Texto(r, coluna);
    if (texto.empty() || texto == kMarcaBloco) {
      ++r;
      continue;
    }
    AdicionarCampoQuebra(texto);
    const TnQuebra* anterior = raiz_.get();
    if (nivel > 0) {
      const auto& chaves = listas_[nivel - 1];
      // The nth block met in this column belongs to the nth key of the outer level, so both must
      // be in the same order. A block beyond the last key is left as it is.
      if (p >= chaves.size()) {
        ++r;
        continue;
      }
      anterior = chaves[p].get();
      // The index already starts with the outer fields, since they were added first, so the range
      // can be set without changing the order.
      AplicarFaixa(mov, *anterior);
      ++p;
    }
    mov.First();
    if (mov.Eof()) {
      ++r;
      continue;
    }
    const int u = r;
    const int w = InicioProximaReplicacao(r);
    if (mov.RecordCount() > 1) {
      const int n = ContarQuebras();
      // The block itself serves the first value, so a block of 2 rows with 3 values needs 2 * (3 -
      // 1) = 4 more. An outer level adds one further row.
      const int linhas = (w - u + 1) * (n - 1) + (maisInterno ? 0 : 1);
      if (linhas > 0) pagina.InserirLinhas(w + 1, linhas, pagina.Altura(w));
    }
    const std::string campo = MaiusculasPlanilha(mov.Fields(ixMovimento).Nome());
    std::string ultimo = "-1";
    for (; !mov.Eof(); mov.Next()) {
      Registrar("Dados do Movimento: " + std::to_string(mov.RecordCount()), 100);
      ChecarCancelamento();
      const TnValor v = mov.Valor(ixMovimento);
      const std::string valor = v.ComoString();
      // Null, zero and a value equal to the one before write nothing; with the rows in index
      // order, each value gets one block.
      if (v.EhNulo() || valor == ultimo || valor == "0") continue;
      ultimo = valor;
      // The innermost level keeps no keys, as no level reads them. The others extend the outer
      // key, so the next level can narrow the movement to this very block.
      if (!maisInterno) listas_[nivel].push_back(anterior->NewQuebra(campo, v));
      if (r == u) {
        // The block is copied before its keyword and marks are overwritten, so each later paste
        // still brings the marks that the loop below looks for.
        SpreadSheetDataToClipboardData(pagina, {u, w});
      } else {
        ClipboardDataToSpreadSheet(pagina, r);
      }
      const std::string escrito = campo == "CLASSIFORGAN" ? "'" + valor + "'" : valor;
      pagina.DefinirTexto(r, coluna, escrito);
      ++r;
      // Fills the rest of the block with the value and leaves r on the first row after it, where
      // the next value is pasted.
      while (pagina.Texto(r, coluna) == kMarcaBloco) {
        pagina.DefinirTexto(r, coluna, escrito);
        ++r;
      }
    }
    if (r == u) ++r;  // every value passed over: the block stays as it was
  }
  // A range left on would hide the other rows of the movement from the next level.
  if (mov.TemRange()) mov.CancelRange();
  Registrar("Emp: " + cod + " fim Repl");
}

// ---------------------------------------------------------------- break keys

std::unique_ptr<TnQuebra> TnRuvDMPlanilha::MontarQuebra(int estab, int contrato, const std::string& classificacao,
                                                        int outraEmpresa, double centroCusto, int evento,
                                                        bool comCompetencia) {
  auto q = std::make_unique<TnQuebra>();
  q->Adicionar("CODIGOEMPRESA", FCodigoEmpresa);
  // With a single period the provisions are narrowed to its first competence; with several, COMPET
  // stays out and the rows of the whole interval are summed.
  if (comCompetencia && !FEhMultiplosPeriodoCalculo) {
    CarregarCompetencia();
    q->Adicionar("COMPET", FCompetencia[0]);
  }
  // With replication the key follows the break fields and their order, and other arguments are
  // ignored: for ESTAB and FUNC a classification given has no effect. Without it, the key holds
  // the arguments that were given, in the fixed order below.
  if (!FIndiceQuebra.empty()) {
    for (const std::string& nome : FIndiceQuebra) {
      if (nome == "CODIGOESTAB") q->Adicionar(nome, estab);
      if (nome == "CODIGOOUTEMP") q->Adicionar(nome, outraEmpresa);
      if (nome == "CODIGOCENTROCUSTO") q->Adicionar(nome, centroCusto);
      if (nome == "CLASSIFORGAN") q->Adicionar(nome, classificacao);
      if (nome == "CODIGOFUNCCONTR") q->Adicionar(nome, contrato);
    }
  } else {
    if (estab != -1) q->Adicionar("CODIGOESTAB", estab);
    if (outraEmpresa != -1) q->Adicionar("CODIGOOUTEMP", outraEmpresa);
    if (centroCusto != -1.0) q->Adicionar("CODIGOCENTROCUSTO", centroCusto);
    if (!classificacao.empty()) q->Adicionar("CLASSIFORGAN", classificacao);
    if (contrato != -1) q->Adicionar("CODIGOFUNCCONTR", contrato);
  }
  // Last in the key, matching the index that EventoFuncao asks for, where CODIGOEVENTO closes the
  // list.
  if (evento != -1) q->Adicionar("CODIGOEVENTO", evento);
  return q;
}

void TnRuvDMPlanilha::AplicarQuebra(TnClientDataSet& cursor, const TnQuebra& quebra) {
  const std::string nomes = quebra.GetIndexFieldNames();
  // A range applies to the leading index fields, so the index must match the key first. The
  // comparison avoids a new sort when many cells ask with the same fields.
  if (MaiusculasPlanilha(cursor.IndexFieldNames()) != MaiusculasPlanilha(nomes)) cursor.SetIndexFieldNames(nomes);
  AplicarFaixa(cursor, quebra);
}

void TnRuvDMPlanilha::AplicarFaixa(TnClientDataSet& cursor, const TnQuebra& quebra) {
  TnValores valores;
  for (const auto& [campo, valor] : quebra.GetValores())
    valores.push_back(ValorDoCampo(cursor.FieldByName(campo), valor));
  // The same values as lower and upper bound leave just the rows equal to the key.
  cursor.SetRange(valores, valores);
}

// ---------------------------------------------------------------- the lookups

TnClientDataSet& TnRuvDMPlanilha::AbrirCursor(TnCursor& cursor, const std::string& textoOuNome,
                                              const std::vector<std::string>& restricoes,
                                              const TnParametros& parametros, const std::string& indice) {
  // Restrictions and parameters count at the first call only; later calls get the open cursor as
  // it is. A caller whose parameters change has to refresh it, as SomarProvisao and Historico do.
  if (!cursor) {
    cursor = ExecutarSQL(FormatarRestricoes(PegarSQL(textoOuNome), restricoes), parametros);
    if (!indice.empty()) cursor->SetIndexFieldNames(indice);
  }
  return *cursor;
}

void TnRuvDMPlanilha::BuscarPorChave(TnResultado& r, TnClientDataSet& cursor, const TnValores& chave, int coluna,
                                     int primeira, const char* naoEncontrado) {
  // Column errors and missing keys come back as the cell's text, not as exceptions, so one bad
  // cell does not stop the run.
  if (coluna < primeira || coluna > cursor.FieldCount() - 1) {
    r.AdicionarTexto(kMsgCampoNaoExiste);
    return;
  }
  // FindKey has to see the whole cursor, and a range left over could hide the row.
  if (cursor.TemRange()) cursor.CancelRange();
  if (!cursor.FindKey(chave)) {
    r.AdicionarTexto(naoEncontrado);
    return;
  }
  const TnValor v = cursor.Valor(coluna);
  r.AdicionarTexto(v.EhNulo() ? std::string() : v.ComoString());
}

void TnRuvDMPlanilha::FuncFuncao(TnResultado& r, const TnArgs& p) {
  // The cursor covers the companies of the whole run and stays open between them, so the company
  // leads the key and each call passes the current one.
  auto& cursor = AbrirCursor(curFuncionario, kSQLPlanFuncionario,
                             {RestricaoEmpresas("F.CodigoEmpresa") + RestricaoFiliais("FL.CodigoEstab") +
                              RestricaoPeriodos("FPC.CodigoPerCalculo") + RestricaoFuncionarios("F.CodigoFuncContr") +
                              RestricaoLocalContabil("FLC.CodigoLocalCTB")},
                             {}, "CODIGOEMPRESA;CODIGOFUNCCONTR");
  BuscarPorChave(r, cursor, {FCodigoEmpresa, Inteiro(p, 1)}, Inteiro(p, 0), 1, kMsgFuncionarioNaoEncontrado);
}

void TnRuvDMPlanilha::FuncTotais(TnResultado& r, const TnArgs& p) {
  auto& cursor = AbrirCursor(curFuncTotais, kSQLPlanTotais,
                             {RestricaoEmpresas("P.CodigoEmpresa") + RestricaoPeriodos("P.CodigoPerCalculo")}, {},
                             "CODIGOEMPRESA");
  BuscarPorChave(r, cursor, {FCodigoEmpresa}, Inteiro(p, 0), 1, kMsgEmpresaNaoEncontrada);
}

void TnRuvDMPlanilha::GPSFuncao(TnResultado& r, const TnArgs& p) {
  auto& cursor = AbrirCursor(curGPS, kSQLPlanGPS, {RestricaoEmpresas("gps1.CodigoEmpresa")},
                             {{"DATAREFERENCIA", FDataReferencia}}, "CODIGOEMPRESA;CODIGOTABGPS");
  BuscarPorChave(r, cursor, {FCodigoEmpresa, Inteiro(p, 1)}, Inteiro(p, 0), 2, kMsgGPSNaoEncontrada);
}

void TnRuvDMPlanilha::OutraEmpFuncao(TnResultado& r, const TnArgs& p) {
  auto& cursor = AbrirCursor(curOutraEmpresa, kSQLPlanOutraEmpresa, {RestricaoEmpresas("OEE.CodigoEmpresa")}, {},
                             "CODIGOEMPRESA;CODIGOOUTEMP");
  // The argument counts from the column after the first: 0 reads column 1.
  BuscarPorChave(r, cursor, {FCodigoEmpresa, Inteiro(p, 1)}, Inteiro(p, 0) + 1, 1, kMsgOutraEmpresaNaoEncontrada);
}

void TnRuvDMPlanilha::OrganogramaFuncao(TnResultado& r, const TnArgs& p) {
  // The column's position is looked up once, when the cursor is opened.
  if (!curOrganograma) {
    AbrirCursor(curOrganograma, kSQLPlanOrganograma,
                {RestricaoEmpresas("CodigoEmpresa"), RestricaoFiliais("CodigoEstab")}, {},
                "CODIGOEMPRESA;CODIGOESTAB;CLASSIFORGAN");
    ixOrganograma_DescrOrgan = IndiceCampo(*curOrganograma, "DescrOrgan");
  }
  BuscarPorChave(r, *curOrganograma, {FCodigoEmpresa, Inteiro(p, 0), Classificacao(p, 1)}, ixOrganograma_DescrOrgan, 0,
                 kMsgOrganogramaNaoEncontrado);
}

void TnRuvDMPlanilha::Historico(TnResultado& r, const TnArgs& p, TnCursor& cursor, const char* sql) {
  const TnParametros parametros{
      {"CODIGOEMPRESA", FCodigoEmpresa}, {"CODIGOFUNCCONTR", Inteiro(p, 1)}, {"DATAREFERENCIA", FDataReferencia}};
  if (!cursor) {
    cursor = ExecutarSQL(PegarSQL(sql), parametros);
  } else {
    // The statement is tied to one contract, so each cell runs it again with its own, unlike the
    // lookups that search one loaded cursor.
    RefreshSQL(*cursor, parametros);
  }
  cursor->First();
  if (cursor->Eof()) {
    r.AdicionarTexto("");  // no row in force at the reference date
    return;
  }
  const TnValor v = cursor->Valor(Inteiro(p, 0));
  r.AdicionarTexto(v.EhNulo() ? std::string() : v.ComoString());
}

void TnRuvDMPlanilha::HistCargoFuncao(TnResultado& r, const TnArgs& p) {
  Historico(r, p, curFuncHistCargo, kSQLPlanFuncCargo);
}
void TnRuvDMPlanilha::HistEscalaFuncao(TnResultado& r, const TnArgs& p) {
  Historico(r, p, curFuncEscala, kSQLPlanFuncEscala);
}
void TnRuvDMPlanilha::HistSalarioFuncao(TnResultado& r, const TnArgs& p) {
  Historico(r, p, curFuncSalario, kSQLPlanFuncSalario);
}
void TnRuvDMPlanilha::HistSindicatoFuncao(TnResultado& r, const TnArgs& p) {
  Historico(r, p, curFuncSindicato, kSQLPlanFuncSindicato);
}

namespace {

// The sum of a column over the rows in range: a number, or the last row's
// text for a text column; 0 without rows.
report::TnValorCelula SomaNaFaixa(TnClientDataSet& cursor, int coluna) {
  double soma = 0;
  // A single text value turns the result into text: rows 10, "A" and "B" give "B", and the 10 is
  // dropped. Nulls change neither.
  std::optional<std::string> texto;
  for (cursor.First(); !cursor.Eof(); cursor.Next()) {
    const TnValor v = cursor.Valor(coluna);
    if (v.EhNulo()) continue;
    if (v.Tipo() == TnTipoCampo::String) {
      texto = v.ComoString();
    } else {
      soma += v.ComoDouble();
    }
  }
  return texto ? report::TnValorCelula::Texto(*texto) : report::TnValorCelula::Numero(soma);
}

}  // namespace

void TnRuvDMPlanilha::ImpCalcFuncao(TnResultado& r, const TnArgs& p) {
  auto& cursor =
      AbrirCursor(curImpostoCalculo, kSQLPlanImpostoCalculo,
                  {RestricaoEmpresas("I.CodigoEmpresa") + RestricaoFiliais("I.CodigoEstab") +
                   RestricaoPeriodos("I.CodigoPerCalculo") + RestricaoFuncionarios("I.CodigoFuncContr") +
                   RestricaoCentroCustos("I.CodigoCentroCusto") + RestricaoLocalContabil("FLC.CodigoLocalCTB")},
                  {}, "");
  const int coluna = Inteiro(p, 0) + 1;
  if (coluna < 1 || coluna > cursor.FieldCount() - 1) {
    r.AdicionarTexto(kMsgCampoNaoExiste);
    return;
  }
  const auto quebra =
      MontarQuebra(Inteiro(p, 1), Inteiro(p, 5), Classificacao(p, 4), Inteiro(p, 2), Real(p, 3), -1, false);
  AplicarQuebra(cursor, *quebra);
  r.AdicionarValor(SomaNaFaixa(cursor, coluna));
}

void TnRuvDMPlanilha::SomarProvisao(TnResultado& r, const TnArgs& p, TnCursor& cursor, const std::string& sql,
                                    bool rateio, const std::string& restricaoExtra, const char* campoNaoExiste) {
  CarregarCompetencia();
  const TnParametros datas{{"PCOMPETINI", FCompetencia[0]}, {"PCOMPETFIM", FCompetencia[1]}};
  // Noted before AbrirCursor, which fills the cursor; a cursor just opened already has the right
  // dates and needs no second run.
  const bool novo = !cursor;
  AbrirCursor(
      cursor, sql,
      {RestricaoEmpresas("P.CodigoEmpresa") + RestricaoFiliais("FL.CodigoEstab") +
       RestricaoFuncionarios("P.CodigoFuncContr") + RestricaoLocalContabil("FLC.CodigoLocalCTB") + restricaoExtra},
      datas, "");
  // A company of other competences runs the statement again with them.
  auto& usada = competenciaProvisao_[cursor.get()];
  if (!novo && usada != FCompetencia) {
    // The range belongs to the previous cell's key and is taken off before the rows are replaced.
    if (cursor->TemRange()) cursor->CancelRange();
    RefreshSQL(*cursor, datas);
  }
  // Recorded for each cursor separately, since the four provision functions share this method and
  // may be at different competences.
  usada = FCompetencia;
  // Argument 1 reads column 5, and a missing argument, -1, reads column 3.
  const int coluna = Inteiro(p, 0) + 4;
  if (coluna < 1 || coluna > cursor->FieldCount() - 1) {
    r.AdicionarTexto(campoNaoExiste);
    return;
  }
  // The apportioned functions take two more arguments, other company and cost centre, so
  // classification and contract move from places 2 and 3 to 4 and 5.
  const auto quebra =
      rateio ? MontarQuebra(Inteiro(p, 1), Inteiro(p, 5), Classificacao(p, 4), Inteiro(p, 2), Real(p, 3), -1, true)
             : MontarQuebra(Inteiro(p, 1), Inteiro(p, 3), Classificacao(p, 2), -1, -1.0, -1, true);
  AplicarQuebra(*cursor, *quebra);
  double soma = 0;
  for (cursor->First(); !cursor->Eof(); cursor->Next())
    soma += cursor->Valor(coluna).EhNulo() ? 0 : cursor->Valor(coluna).ComoDouble();
  r.AdicionarNumero(soma);
}

namespace {
// Both settings must be on for the older vacation statements; with either one off, the provision
// in days is used.
bool ProvisaoFeriasAntiga() { return GetUsarProvisaoFeriasAntiga() && GetContabilizaProvisaoFeriasAntiga(); }
}  // namespace

void TnRuvDMPlanilha::ProvisaoFeriasFuncao(TnResultado& r, const TnArgs& p) {
  SomarProvisao(r, p, curProvisaoFerias, ProvisaoFeriasAntiga() ? kSQLPlanProvisaoFerias : SQLProvisaoFeriasEmDias(),
                false, "", kMsgCampoNaoExiste);
}
void TnRuvDMPlanilha::Provisao13SalFuncao(TnResultado& r, const TnArgs& p) {
  SomarProvisao(r, p, curProvisao13Sal, kSQLPlanProvisao13Sal, false, "", kMsgCampoNaoExiste);
}
void TnRuvDMPlanilha::ProvisaoFeriasRatFuncao(TnResultado& r, const TnArgs& p) {
  SomarProvisao(r, p, curProvisaoFeriasRat,
                ProvisaoFeriasAntiga() ? kSQLPlanProvisaoFeriasRat : SQLProvisaoFeriasEmDiasRateio(), true,
                RestricaoCentroCustos("P.CodigoCentroCusto"), kMsgCampoNaoExiste);
}
void TnRuvDMPlanilha::Provisao13SalRatFuncao(TnResultado& r, const TnArgs& p) {
  SomarProvisao(r, p, curProvisao13SalRat, kSQLPlanProvisao13SalRat, true, RestricaoCentroCustos("P.CodigoCentroCusto"),
                kMsgCampoNaoExisteSemPonto);
}

// ---------------------------------------------------------------- pay items

payroll::TruvOMascEvento& TnRuvDMPlanilha::Mascara() {
  if (!MasckEvento) MasckEvento = std::make_unique<payroll::TruvOMascEvento>();
  // The object is made once but serves the whole run, so the company is set again on each use.
  MasckEvento->SetCodigoEmpresa(FCodigoEmpresa);
  return *MasckEvento;
}

namespace {

// The units a formatted amount may carry, removed, and the text trimmed.
std::string RetirarUnidades(std::string texto) {
  // "Dias" has to come before "Dia": taking "Dia" out of "30 Dias" first would leave "30 s".
  for (const char* unidade : {"Dias", "Dia", "%", "hs", "Divs"})
    for (auto at = texto.find(unidade); at != std::string::npos; at = texto.find(unidade))
      texto.erase(at, std::char_traits<char>::length(unidade));
  return Aparar(texto);
}

}  // namespace

std::string TnRuvDMPlanilha::FormatarValorEvento(double total, int coluna, int colunaBase, int colunaRefer,
                                                 int contrato, int evento) {
  // A negative total leaves the cell empty; zero is still formatted.
  if (total < 0) return {};
  std::string texto = report::NumeroComoTexto(total);
  if (coluna == colunaBase) {
    texto = Mascara().GetBaseEventEx(contrato, evento, total);
  } else if (coluna == colunaRefer) {
    texto = Mascara().GetReferEventEx(contrato, evento, total, false);
    // A reference such as 7:20 comes out as 7,20, with the comma that NumeroArgumento also takes
    // as the decimal sign.
    std::replace(texto.begin(), texto.end(), ':', ',');
  }
  return RetirarUnidades(texto);
}

void TnRuvDMPlanilha::EventoFuncao(TnResultado& r, const TnArgs& p, int coluna) {
  if (!curCalculoEvento)
    AbrirCursor(curCalculoEvento, kSQLPlanCalculoEvento,
                {RestricaoEmpresas("CE.CodigoEmpresa") + RestricaoFiliais("FL.CodigoEstab") +
                 RestricaoPeriodos("CE.CODIGOPERCALCULO") + RestricaoFuncionarios("CE.CodigoFuncContr") +
                 RestricaoLocalContabil("FLC.CodigoLocalCTB")},
                {}, "CODIGOEMPRESA;" + (FIndexFieldNames.empty() ? "" : FIndexFieldNames + ";") + "CODIGOEVENTO");
  TnClientDataSet& cursor = *curCalculoEvento;
  const int evento = Inteiro(p, 0);
  const int contrato = Inteiro(p, 3);
  // Only column 5, the reference, may add other pay items: for item 10 with "20;30", the rows of
  // 10, 20 and 30 are summed.
  const std::string outros = coluna == 5 ? ListaEventos(p, 4) : std::string();
  const auto quebra =
      MontarQuebra(Inteiro(p, 1), contrato, Classificacao(p, 2), -1, -1.0, coluna == 5 ? -1 : evento, false);
  AplicarQuebra(cursor, *quebra);
  const int ixEvento = IndiceCampo(cursor, "CODIGOEVENTO");
  double total = 0;
  for (cursor.First(); !cursor.Eof(); cursor.Next()) {
    const int codigo = cursor.Valor(ixEvento).ComoInteger();
    if (codigo != evento && !payroll::BitLigado(outros, codigo)) continue;
    const TnValor v = cursor.Valor(coluna);
    if (!v.EhNulo()) total += v.ComoDouble();
  }
  r.AdicionarTexto(FormatarValorEvento(total, coluna, 4, 5, contrato, evento));
}

void TnRuvDMPlanilha::RateioFuncao(TnResultado& r, const TnArgs& p, int coluna) {
  TnClientDataSet& cursor = AbrirCursor(curCalculoRateio, kSQLPlanCalculoRateio,
                                        {RestricaoEmpresas("CR.CodigoEmpresa"), RestricaoFiliais("FL.CodigoEstab"),
                                         RestricaoPeriodos("CR.CODIGOPERCALCULO")},
                                        {}, FIndexFieldNames);
  const int evento = Inteiro(p, 0);
  const int contrato = Inteiro(p, 5);
  // One item per call here, so it is always asked for in the key and the loop needs no test of its
  // own.
  const auto quebra =
      MontarQuebra(Inteiro(p, 1), contrato, Classificacao(p, 4), Inteiro(p, 2), Real(p, 3), evento, false);
  AplicarQuebra(cursor, *quebra);
  double total = 0;
  for (cursor.First(); !cursor.Eof(); cursor.Next()) {
    const TnValor v = cursor.Valor(coluna);
    if (!v.EhNulo()) total += v.ComoDouble();
  }
  // In this statement columns 6 and 7 play the part that 4 and 5 play in EventoFuncao.
  r.AdicionarTexto(FormatarValorEvento(total, coluna, 6, 7, contrato, evento));
}

}  // namespace corvane

namespace nRuvDMPlanilha_U {
namespace {
// Called through aoIniciar as the unit starts, it registers the host's spreadsheet mode under the
// class name.
void EntregarClasse() { report::SetActionPowerInfo("TnRuvDMPlanilha", report::ModoPlanilhaDoHost()); }
// No menu action: any signed-in user opens it by name, like the framework's.
constexpr fw::TnFatosClasse kFatosPlanilhaFolha{.abertaATodos = true};
const fw::TnUnidadeModulo kUnidade({.sqls = corvane::SQLsPlanilha(), .aoIniciar = EntregarClasse},
                                   fw::Classe<corvane::TnRuvDMPlanilha>(kFatosPlanilhaFolha));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMPlanilha_U
