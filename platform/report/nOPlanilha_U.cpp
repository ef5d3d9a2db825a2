#include "nOPlanilha_U.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "nDMPlanilha_U.h"
#include "nFormatosPlanilha_U.h"

namespace report {

namespace {

constexpr int kResultadoValor = 0;  // the first result kind: a value
constexpr int kFuncaoComum = 0;     // the first function type: an ordinary function

TnProcInfoParametros Parametros(int contagem) {
  return [contagem](int& n, std::vector<int>& tipos) {
    n = contagem;
    tipos.assign(static_cast<std::size_t>(contagem), kParametroValorOpcional);
  };
}

// A placeholder built without a module; a failure building it is the value error.
template <typename F>
void Marcador(TnResultadoFormula& resultado, F&& montar) {
  try {
    resultado.AdicionarTexto(montar());
  } catch (const std::exception&) {
    resultado.SetErro(kErroValor);
  }
}

void GerEmp(TnResultadoFormula& resultado, const TnParametrosFuncao& parametros) {
  if (TnDMPlanilha* dm = PegarDM(resultado)) {
    dm->EmpresaFuncao(resultado, parametros);
    return;
  }
  Marcador(resultado, [&] { return "Emp(" + ParametroTexto(parametros, 0) + ")"; });
}

void GerPag(TnResultadoFormula& resultado, const TnParametrosFuncao& parametros) {
  if (TnDMPlanilha* dm = PegarDM(resultado)) {
    dm->PaginaFuncao(resultado, parametros);
    return;
  }
  Marcador(resultado, [] { return std::string("Pag()"); });
}

// x1 as a date-time: a number of days, or a text as LerDataHora reads it.
std::optional<TnDataHoraSerial> DataHoraDe(const TnParametrosFuncao& parametros) {
  if (!parametros.empty() && parametros[0].presente && parametros[0].valor.tipo == TnTipoValorCelula::Numero)
    return parametros[0].valor.numero;
  return LerDataHora(ParametroTexto(parametros, 0));
}

void FormatarDataHoraFuncao(TnResultadoFormula& resultado, const TnParametrosFuncao& parametros) {
  const auto valor = DataHoraDe(parametros);
  if (!valor) {
    resultado.SetErro(kErroValor);
    return;
  }
  resultado.AdicionarTexto(FormatarDataHora(*valor, ParametroTexto(parametros, 1)));
}

void FmtNum(TnResultadoFormula& resultado, const TnParametrosFuncao& parametros) {
  double numero = 0;
  try {
    numero = ParametroNumero(parametros, 0);
  } catch (const std::invalid_argument&) {
    resultado.SetErro(kErroValor);
    return;
  }
  std::string mascara = ParametroTexto(parametros, 1);
  std::replace(mascara.begin(), mascara.end(), '9', '#');
  resultado.AdicionarTexto(FormatarNumeroMascara(numero, mascara));
}

void Rept(TnResultadoFormula& resultado, const TnParametrosFuncao& parametros) {
  const std::string texto = ParametroTexto(parametros, 0);
  const bool temContagem = parametros.size() > 1 && parametros[1].presente;
  const double vezes = temContagem ? std::trunc(ParametroNumero(parametros, 1)) : 0;
  std::string saida;
  for (double i = 0; i < vezes; ++i) saida += texto;
  resultado.AdicionarTexto(std::move(saida));
}

}  // namespace

void RegistrarFuncoesGerais(TnRepositorioFuncoesPlanilha& repositorio) {
  repositorio.Add("gerEMP", GerEmp, Parametros(2), kResultadoValor, kFuncaoComum, kIdGerEmp);
  repositorio.Add("gerPAG", GerPag, Parametros(0), kResultadoValor, kFuncaoComum, kIdGerPag);
  repositorio.Add("FORMATARDATAHORA", FormatarDataHoraFuncao, Parametros(2), kResultadoValor, kFuncaoComum,
                  kIdFormatarDataHora);
  repositorio.Add("FMTNUM", FmtNum, Parametros(2), kResultadoValor, kFuncaoComum, kIdFmtNum);
  repositorio.Add("REPT", Rept, Parametros(2), kResultadoValor, kFuncaoComum, kIdRept);
}

}  // namespace report

namespace nOPlanilha_U {
// Added once per process; nothing is removed at shut-down.
void Inicializar() {
  report::TnRepositorioFuncoesPlanilha& repositorio = report::RepositorioFuncoesPlanilha();
  if (!repositorio.AcharPorIdentificador(report::kIdGerEmp)) report::RegistrarFuncoesGerais(repositorio);
}
void Finalizar() {}
}  // namespace nOPlanilha_U
