/*
 * Registers the payroll cell functions in the spreadsheet function repository and answers their
 * calls. One table ties each function's name to its argument count, the module method that
 * computes it and the placeholder shown otherwise. Start-up walks that table once, giving out
 * consecutive identifiers. On each evaluation the callback looks for a running payroll module
 * through the result object: if there is one, the row's method fills the result, otherwise the
 * placeholder is built from the first argument alone.
 */
#include "nRuvOPlanilha_U.h"

#include <cmath>
#include <exception>
#include <string>
#include <variant>

#include "nRuvDMPlanilha_U.h"
#include "platform/report/nDMPlanilha_U.h"

namespace corvane {

namespace {

using report::TnParametrosFuncao;
using report::TnResultadoFormula;
using TnMetodoPlanilha = void (TnRuvDMPlanilha::*)(TnResultadoFormula&, const TnParametrosFuncao&);

constexpr int kResultadoValorFolha = 0;  // the first result kind: a value
constexpr int kFuncaoComumFolha = 0;     // the first function type: an ordinary function

// A placeholder of text: a prefix, then x1, then (when `repetir`) ";" + x1
// again, then ")"; or, with `porNumero`, the prefix and w.
struct TnMarcadorTexto {
  const char* prefixo;
  bool repetir = false;
  // Tested before `repetir`, so a row setting both would get the numeric form without the
  // repetition.
  bool porNumero = false;
};
// The placeholder w + fracao, a number.
struct TnMarcadorNumero {
  double fracao;
};

struct TnFuncaoFolha {
  const char* nome;
  int parametros;
  TnMetodoPlanilha metodo;
  std::variant<TnMarcadorTexto, TnMarcadorNumero> marcador;
};

// w: the first argument as a number, truncated to a whole number.
double Inteiro1(const TnParametrosFuncao& p) { return std::trunc(report::ParametroNumero(p, 0)); }

// Only the first argument is read, whatever count the row declares. The variant held by the row
// decides whether the cell receives a number or a text.
void AdicionarMarcador(TnResultadoFormula& r, const TnParametrosFuncao& p, const TnFuncaoFolha& f) {
  try {
    if (const auto* n = std::get_if<TnMarcadorNumero>(&f.marcador)) {
      // The fraction marks which function produced the cell: a first argument of 7.9 gives 7.03 in
      // ruvEvValor and 7.02 in ruvEvRefer.
      r.AdicionarNumero(Inteiro1(p) + n->fracao);
      return;
    }
    const auto& t = std::get<TnMarcadorTexto>(f.marcador);
    if (t.porNumero) {
      r.AdicionarTexto(std::string(t.prefixo) + report::NumeroComoTexto(Inteiro1(p)) + ")");
      return;
    }
    const std::string x1 = report::ParametroTexto(p, 0);
    // With x1 = "12", ruvFunc gives "Func(12;12)" and ruvOutEmp gives "OutraEmp(12)".
    r.AdicionarTexto(std::string(t.prefixo) + x1 + (t.repetir ? ";" + x1 : std::string()) + ")");
  } catch (const std::exception&) {
    // A standard exception raised while the placeholder is built ends here as an error value in
    // the cell and does not reach the caller.
    r.SetErro(report::kErroValor);
  }
}

// Row order is part of the contract, because identifiers are counted from it: ruvFunc takes 2148
// and ruvGPS 2169. A row inserted in the middle would renumber all those after it.
const TnFuncaoFolha kFuncoesFolha[] = {
    {"ruvFunc", 2, &TnRuvDMPlanilha::FuncFuncao, TnMarcadorTexto{"Func(", true}},
    {"ruvEvValor", 4, &TnRuvDMPlanilha::ValorEventoFuncao, TnMarcadorNumero{0.03}},
    {"ruvEvRefer", 5, &TnRuvDMPlanilha::ReferEventoFuncao, TnMarcadorNumero{0.02}},
    {"ruvEvBase", 4, &TnRuvDMPlanilha::BaseEventoFuncao, TnMarcadorNumero{0.01}},
    {"ruvRatValor", 6, &TnRuvDMPlanilha::ValorEventoRateadoFuncao, TnMarcadorNumero{0.003}},
    {"ruvRatRefer", 6, &TnRuvDMPlanilha::ReferEventoRateadoFuncao, TnMarcadorNumero{0.002}},
    {"ruvRatBase", 6, &TnRuvDMPlanilha::BaseEventoRateadoFuncao, TnMarcadorNumero{0.001}},
    {"ruvRatCentCusto", 6, &TnRuvDMPlanilha::RateioCentruCustoFuncao, TnMarcadorNumero{0.005}},
    {"ruvRatOutEmp", 6, &TnRuvDMPlanilha::RateioOutEmpFuncao, TnMarcadorNumero{0.004}},
    {"ruvImpCalc", 6, &TnRuvDMPlanilha::ImpCalcFuncao, TnMarcadorNumero{0.1}},
    {"ruvOutEmp", 2, &TnRuvDMPlanilha::OutraEmpFuncao, TnMarcadorTexto{"OutraEmp("}},
    {"ruvProvFer", 4, &TnRuvDMPlanilha::ProvisaoFeriasFuncao, TnMarcadorNumero{0.1}},
    {"ruvProvFerRat", 6, &TnRuvDMPlanilha::ProvisaoFeriasRatFuncao, TnMarcadorNumero{0.1}},
    {"ruvProv13Sal", 4, &TnRuvDMPlanilha::Provisao13SalFuncao, TnMarcadorNumero{0.1}},
    {"ruvProv13SalRat", 6, &TnRuvDMPlanilha::Provisao13SalRatFuncao, TnMarcadorNumero{0.1}},
    {"ruvOrganDescr", 2, &TnRuvDMPlanilha::OrganogramaFuncao, TnMarcadorTexto{"OrganDescr("}},
    {"ruvFuncHistCargo", 2, &TnRuvDMPlanilha::HistCargoFuncao, TnMarcadorTexto{"Cargo(", false, true}},
    {"ruvFuncHistSalario", 2, &TnRuvDMPlanilha::HistSalarioFuncao, TnMarcadorTexto{"Salario(", false, true}},
    {"ruvFuncHistSindicato", 2, &TnRuvDMPlanilha::HistSindicatoFuncao, TnMarcadorTexto{"Sindicato(", false, true}},
    {"ruvFuncHistEscala", 2, &TnRuvDMPlanilha::HistEscalaFuncao, TnMarcadorTexto{"Escala(", false, true}},
    {"ruvFuncTotais", 1, &TnRuvDMPlanilha::FuncTotais, TnMarcadorTexto{"FuncTotais(", true}},
    {"ruvGPS", 2, &TnRuvDMPlanilha::GPSFuncao, TnMarcadorTexto{"GPS(", true}},
};

// The running payroll spreadsheet of the formula's workbook; null when none
// runs (the module in the tag is no payroll spreadsheet, or it only
// recalculates a cell the grid edited).
TnRuvDMPlanilha* PegarDMFolha(const TnResultadoFormula& r) {
  // The cast gives null both for no module and for one of another type, so the pointer is tested
  // before Executando() is called.
  auto* dm = dynamic_cast<TnRuvDMPlanilha*>(report::PegarDM(r));
  return dm && dm->Executando() ? dm : nullptr;
}

report::TnProcInfoParametros InfoParametros(const TnFuncaoFolha& f) {
  const bool comLista = std::string(f.nome) == "ruvEvRefer";
  const int contagem = f.parametros;
  // The count and flag are captured by value, so the returned callable does not depend on `f`.
  return [contagem, comLista](int& n, std::vector<int>& tipos) {
    n = contagem;
    tipos.assign(static_cast<std::size_t>(contagem), report::kParametroValorOpcional);
    // Index 4 is the fifth argument, which exists only while the ruvEvRefer row declares at least
    // five.
    if (comLista) tipos[4] = report::kParametroVetorOpcional;
  };
}

}  // namespace

void RegistrarFuncoesFolha(report::TnRepositorioFuncoesPlanilha& repositorio) {
  int identificador = kIdPrimeiraFuncaoFolha;
  for (const TnFuncaoFolha& f : kFuncoesFolha) {
    // The callback keeps a reference to its table row, which stays valid after the loop because
    // the table has static storage.
    repositorio.Add(
        f.nome,
        [&f](TnResultadoFormula& r, const TnParametrosFuncao& p) {
          // The module is looked up at every evaluation, so the same cell can change between
          // computed value and placeholder.
          if (TnRuvDMPlanilha* dm = PegarDMFolha(r)) {
            (dm->*f.metodo)(r, p);
            return;
          }
          AdicionarMarcador(r, p, f);
        },
        InfoParametros(f), kResultadoValorFolha, kFuncaoComumFolha, identificador++);
  }
}

}  // namespace corvane

namespace nRuvOPlanilha_U {
// Added once per process; nothing is removed at shut-down.
void Inicializar() {
  report::TnRepositorioFuncoesPlanilha& repositorio = report::RepositorioFuncoesPlanilha();
  // The first identifier stands for the whole set, since all rows are added in one call; a
  // repeated start-up therefore adds nothing.
  if (!repositorio.AcharPorIdentificador(corvane::kIdPrimeiraFuncaoFolha)) corvane::RegistrarFuncoesFolha(repositorio);
}
void Finalizar() {}
}  // namespace nRuvOPlanilha_U
