#include "nRuvFieldExpressionsAfastamento_U.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <string>

#include "nRuvDMAfastamento_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/rules/nAfastamentoFolha_U.h"
#include "platform/payroll/rules/nSingletonCursorSituacao_U.h"
#include "nCamposAfastamento_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

using F = TnRuvFieldExpressionsAfastamento;

// The types whose leaves count their days.
// The eSocial motives whose end the leave always reports.
constexpr int kMotivosBloqueiamTermino[] = {7, 8, 15, 16, 17, 18, 19, 20, 27, 30, 33, 35, 36, 37};

bool Contem(std::initializer_list<int> lista, int valor) {
  return std::find(lista.begin(), lista.end(), valor) != lista.end();
}
template <std::size_t N>
bool Contem(const int (&lista)[N], int valor) {
  return std::find(std::begin(lista), std::end(lista), valor) != std::end(lista);
}

// A whole number, blanks around it allowed: empty or anything else is 0.
int InteiroFieldExpressionsAfastamento(std::string_view texto) {
  int n = 0;
  const auto* ini = texto.data();
  const auto* fim = texto.data() + texto.size();
  while (ini < fim && *ini == ' ') ++ini;
  while (fim > ini && fim[-1] == ' ') --fim;
  const auto [p, erro] = std::from_chars(ini, fim, n);
  return erro == std::errc() && p == fim ? n : 0;
}
int ArgNumero(const TnArgumentosExpressao& a, std::size_t i) { return InteiroFieldExpressionsAfastamento(ArgTexto(a, i)); }

// The two-digit type of the code in argument i; empty for an empty or unknown code.
std::string TipoDoArg(const TnArgumentosExpressao& a, std::size_t i) {
  if (!ArgTemValor(a, i)) return {};
  return PegarTipoSituacao(ArgNumero(a, i));
}

bool TipoEm(const std::string& tipo, std::initializer_list<std::string_view> tipos) {
  return std::find(tipos.begin(), tipos.end(), tipo) != tipos.end();
}

// Bool of the type in the list; false for an empty code.
TnValor TipoNaLista(const TnArgumentosExpressao& a, std::initializer_list<std::string_view> tipos) {
  if (!ArgTemValor(a, 0)) return TnValor(false);
  return TnValor(TipoEm(TipoDoArg(a, 0), tipos));
}
// The same, no value for an empty code.
TnValor TipoNaListaOuNada(const TnArgumentosExpressao& a, std::initializer_list<std::string_view> tipos) {
  if (!ArgTemValor(a, 0)) return {};
  return TnValor(TipoEm(TipoDoArg(a, 0), tipos));
}

// The situation's eSocial motive and type, read with the code bound as a
// number (a text from the browser never reaches the statement).
struct TnSituacaoESocial {
  int motivo = 0;
  std::string tipo;
};
TnSituacaoESocial AbrirSituacaoESocial(std::string_view codigo) {
  auto ds = ExecutarSQL("SELECT S.AFASTAMENTOESOCIAL, S.TIPOSIT FROM SITUACAO S WHERE S.CODIGOSIT = :CODIGOSIT",
                        TnParametros{{"CODIGOSIT", TnValor(InteiroFieldExpressionsAfastamento(codigo))}}, 1);
  if (ds->IsEmpty()) return {0, "0"};
  const TnField& motivo = ds->FieldByName("AFASTAMENTOESOCIAL");
  return {motivo.EhNulo() ? 0 : motivo.ComoInteger(), ds->FieldByName("TIPOSIT").ComoString()};
}

TnValor Data(TnData d) { return TnValor(d); }
TnValor TextoVazio() { return TnValor(std::string()); }

// The D rule: the start plus the leave's days less one, or no date.
TnData PeloNumeroDeDias(TnData inicio, int dias) { return dias > 0 ? inicio.SomarDias(dias - 1) : TnData(); }

std::string ValorExternalVar(ITnLinhaExpressao& l, std::string_view nome) {
  if (TnContextoHost* c = l.ContextoHost()) return c->PegarValorExternalVar(nome);
  return PegarValorExternalVar(nome);
}

constexpr F::TnFuncao kFuncoes[] = {
    {"PEGARCODIGOSITUACAO1246", &F::PegarCodigoSituacao1246},
    {"PEGARCODIGOSITUACAO2799", &F::PegarCodigoSituacao2799},
    {"PEGARCODIGOSITUACAO14182628", &F::PegarCodigoSituacao14182628},
    {"PEGARCODIGOSITUACAO1418", &F::PegarCodigoSituacao1418},
    {"PEGARCODIGOSITUACAO071246", &F::PegarCodigoSituacao071246},
    {"PEGARCODIGOSITUACAO0614", &F::PegarCodigoSituacao0614},
    {"PEGARCODIGOSITUACAO03043747", &F::PegarCodigoSituacao03043747},
    {"PEGARCODIGOSITUACAO0107121346", &F::PegarCodigoSituacao0107121346},
    {"PEGARCODIGOSITUACAO010710121346", &F::PegarCodigoSituacao010710121346},
    {"VERIFICAHABILITAESTABILIDADE", &F::VerificaHabilitaEstabilidade},
    {"ACRESCENTARDATA", &F::AcrescentarData},
    {"PEGARVALORDATATERMINO", &F::PegarValorDataTermino},
    {"PEGARVALORDATAPREVTERMINO", &F::PegarValorDataPrevTermino},
    {"PEGARCODIGOESTABIL", &F::PegarCodigoEstabil},
    {"PEGARDATAINICIALESTABIL", &F::PegarDataInicialEstabil},
    {"PEGARVALOREXTERNALVARPRORROGALICMAT", &F::PegarValorExternalVarProrrogaLicMat},
    {"PEGARCODIGOLICMAT", &F::PegarCodigoLicMat},
    {"PEGARDIASLICMEDICA", &F::PegarDiasLicMedica},
    {"PEGARCODIGOSITDIASAFAST", &F::PegarCodigoSitDiasAfast},
    {"PEGARDIASAFAST", &F::PegarDiasAfast},
    {"PEGARDIASAFASTCONSULTA", &F::PegarDiasAfastConsulta},
    {"VALIDARENABLEDENVIARDATATERMINOESOCIAL", &F::ValidarEnabledEnviarDataTerminoESocial},
    {"VALIDARVALORDENVIARDATATERMINOESOCIAL", &F::ValidarValorEnviarDataTerminoESocial},
    {"PODEATUALIZARDIASAFAST", &F::PodeAtualizarDiasAfast},
    {"VALIDAROREQUIREDOBSERV", &F::ValidarORequiredObserv},
};

}  // namespace

const F::TnFuncao* F::Funcoes() { return kFuncoes; }
std::size_t F::QuantidadeFuncoes() { return std::size(kFuncoes); }

// ---------------------------------------------------------------- situation types

TnValor F::PegarCodigoSituacao1246(const TnArgumentosExpressao& a, ITnLinhaExpressao&) const {
  if (!ArgTemValor(a, 0)) return TnValor(false);
  return TnValor(!TipoEm(TipoDoArg(a, 0), {"12", "46"}));
}
TnValor F::PegarCodigoSituacao2799(const TnArgumentosExpressao& a, ITnLinhaExpressao&) const {
  return TipoNaLista(a, {"27", "99"});
}
TnValor F::PegarCodigoSituacao14182628(const TnArgumentosExpressao& a, ITnLinhaExpressao&) const {
  return TipoNaLista(a, {"14", "18", "26", "28"});
}
TnValor F::PegarCodigoSituacao1418(const TnArgumentosExpressao& a, ITnLinhaExpressao&) const {
  return TipoNaLista(a, {"14", "18"});
}
TnValor F::PegarCodigoSituacao071246(const TnArgumentosExpressao& a, ITnLinhaExpressao&) const {
  return TipoNaListaOuNada(a, {"07", "12", "46"});
}
TnValor F::PegarCodigoSituacao0614(const TnArgumentosExpressao& a, ITnLinhaExpressao&) const {
  return TipoNaListaOuNada(a, {"06", "14"});
}
TnValor F::PegarCodigoSituacao03043747(const TnArgumentosExpressao& a, ITnLinhaExpressao&) const {
  return TipoNaLista(a, {"03", "04", "37", "47"});
}
TnValor F::PegarCodigoSituacao0107121346(const TnArgumentosExpressao& a, ITnLinhaExpressao&) const {
  return TipoNaLista(a, {"01", "07", "12", "13", "46"});
}
TnValor F::PegarCodigoSituacao010710121346(const TnArgumentosExpressao& a, ITnLinhaExpressao&) const {
  return TipoNaLista(a, {"01", "07", "10", "12", "13", "46"});
}
TnValor F::PegarCodigoSitDiasAfast(const TnArgumentosExpressao& a, ITnLinhaExpressao&) const {
  if (!ArgTemValor(a, 0)) return TnValor(false);
  const std::string tipo = TipoDoArg(a, 0);
  return TnValor(!tipo.empty() && Contem(kTiposDiasAfast, InteiroFieldExpressionsAfastamento(tipo)));
}

TnValor F::VerificaHabilitaEstabilidade(const TnArgumentosExpressao& a, ITnLinhaExpressao&) const {
  if (!ArgTemValor(a, 0)) return {};
  const TnValor gera = PegarValorSituacao(ArgNumero(a, 0), "GERAESTABIL");
  return TnValor(!gera.EhNulo() && gera.ComoString() == "1");
}

TnValor F::PegarDiasLicMedica(const TnArgumentosExpressao& a, ITnLinhaExpressao&) const {
  if (!ArgTemValor(a, 0)) return TnValor(false);
  const TnValor sefip = PegarValorSituacao(ArgNumero(a, 0), "TIPOAFASTSEFIP");
  if (!sefip.EhNulo() && (sefip.ComoString() == "O1" || sefip.ComoString() == "P1")) return TnValor(15);
  return TnValor(false);
}

TnValor F::ValidarORequiredObserv(const TnArgumentosExpressao& a, ITnLinhaExpressao&) const {
  if (!ArgTemValor(a, 0)) return TnValor(false);
  const TnValor motivo = PegarValorSituacao(ArgNumero(a, 0), "AFASTAMENTOESOCIAL");
  return TnValor(!motivo.EhNulo() && motivo.ComoInteger() == 21);
}

TnValor F::PodeAtualizarDiasAfast(const TnArgumentosExpressao& a, ITnLinhaExpressao&) const {
  const TnValor tipo =
      PegarValorCampo("SITUACAO", "TIPOSIT", "CODIGOSIT = :CODIGOSIT", TnParametros{{"CODIGOSIT", TnValor(ArgNumero(a, 0))}});
  return TnValor(!tipo.EhNulo() && Contem(kTiposDiasAfast, InteiroFieldExpressionsAfastamento(tipo.ComoString())));
}

// ---------------------------------------------------------------- dates and days

TnValor F::AcrescentarData(const TnArgumentosExpressao& a, ITnLinhaExpressao&) const {
  if (!ArgTemValor(a, 0) || !ArgTemValor(a, 1)) return {};
  return Data(ArgData(a, 0).SomarDias(ArgNumero(a, 1)));
}

// (code, start, extension kind, days, end flag)
TnValor F::PegarValorDataTermino(const TnArgumentosExpressao& a, ITnLinhaExpressao&) const {
  TnValor r = TextoVazio();
  if (!ArgTemValor(a, 0) || !ArgTemValor(a, 1) || ArgTexto(a, 4) != "1") return r;
  const TnData inicio = ArgData(a, 1);
  const int codigo = ArgNumero(a, 0);
  const std::string tipo = PegarTipoSituacao(codigo);
  const int n = InteiroFieldExpressionsAfastamento(tipo);
  if (Contem({3, 4, 5, 8, 9, 10, 11, 20, 21, 27, 37, 47, 48}, n))
    r = Data(PeloNumeroDeDias(inicio, ArgNumero(a, 3)));
  else if (n == 26 || n == 28)
    r = Data(inicio.SomarDias(PegarDiasProrrogacao(ArgNumero(a, 2)) - 1));
  // The situation's standard length wins.
  if (!tipo.empty()) {
    const TnValor padrao = PegarValorSituacao(codigo, "DIASAFASTAMENTO");
    if (!padrao.EhNulo() && padrao.ComoInteger() > 0) r = Data(inicio.SomarDias(padrao.ComoInteger() - 1));
  }
  return r;
}

TnValor F::PegarValorDataPrevTermino(const TnArgumentosExpressao& a, ITnLinhaExpressao&) const {
  if (!ArgTemValor(a, 0) || !ArgTemValor(a, 1) || ArgTexto(a, 4) != "2") return TextoVazio();
  const TnData inicio = ArgData(a, 1);
  const TnData peloD = PeloNumeroDeDias(inicio, ArgNumero(a, 3));
  const int n = InteiroFieldExpressionsAfastamento(PegarTipoSituacao(ArgNumero(a, 0)));
  if (Contem({3, 4, 5, 8, 9, 10, 11, 19, 20, 21, 27, 37, 47, 48}, n)) return Data(peloD);
  if (n == 6 || n == 14) return Data(inicio.SomarDias(119));
  if (n == 16) return Data(std::max(inicio.SomarDias(2), peloD));
  if (n == 17) return Data(std::max(inicio.SomarDias(1), peloD));
  if (n == 18) return Data(std::max(inicio.SomarDias(4), peloD));
  if (n == 26 || n == 28) return Data(inicio.SomarDias(PegarDiasProrrogacao(ArgNumero(a, 2)) - 1));
  return TextoVazio();
}

TnValor F::PegarDiasAfast(const TnArgumentosExpressao& a, ITnLinhaExpressao& l) const {
  if (!ArgTemValor(a, 0) || !ArgTemValor(a, 1) || !ArgTemValor(a, 4)) return TnValor(0);
  const std::string tipo = TipoDoArg(a, 0);
  if (tipo.empty() || !Contem(kTiposDiasAfast, InteiroFieldExpressionsAfastamento(tipo))) return TnValor(0);
  if (tipo == "37") return TnValor(14);  // CLT art. 395: two weeks
  const std::string enviar = ArgTexto(a, 4);
  const TnValor fim = enviar == "1" ? PegarValorDataTermino(a, l) : enviar == "2" ? PegarValorDataPrevTermino(a, l) : TnValor();
  const TnData termino = fim.Tipo() == TnTipoCampo::Date ? fim.ComoData() : TnData();
  return TnValor(std::max(0, PegarDiasAfastamento(ArgData(a, 1), termino, ArgNumero(a, 0))));
}

// (code, start, extension kind, end, forecast end, end flag)
TnValor F::PegarDiasAfastConsulta(const TnArgumentosExpressao& a, ITnLinhaExpressao&) const {
  const std::string enviar = ArgTexto(a, 5);
  if (!ArgTemValor(a, 0) || !ArgTemValor(a, 1) || enviar == "0") return TnValor(0);
  const std::string tipo = TipoDoArg(a, 0);
  if (tipo.empty() || !Contem(kTiposDiasAfast, InteiroFieldExpressionsAfastamento(tipo))) return TnValor(0);
  if (tipo == "37") return TnValor(14);
  const TnData fim = ArgData(a, enviar == "2" ? 4 : 3);
  return TnValor(std::max(0, PegarDiasAfastamento(ArgData(a, 1), fim, ArgNumero(a, 0))));
}

// ---------------------------------------------------------------- stability and extensions

// (company, contract, stability code, situation, stability start, wanted value)
TnValor F::PegarCodigoEstabil(const TnArgumentosExpressao& a, ITnLinhaExpressao&) const {
  for (std::size_t i = 0; i < 5; ++i)
    if (!ArgTemValor(a, i)) return TextoVazio();
  const TnData inicio = ArgData(a, 4);
  const TnEstabilSind e = PegarEstabilSindicato(ArgNumero(a, 0), ArgNumero(a, 1), ArgNumero(a, 2), ArgNumero(a, 3), inicio);
  const std::string quer = ArgTexto(a, 5);
  if (quer == "CODIGOESTABIL" && e.codigoEstabil > 0) return TnValor(e.codigoEstabil);
  if (quer == "CODIGOMOTIVO" && e.codigoMotivo > 0) return TnValor(e.codigoMotivo);
  if (quer == "DATAFINALESTABIL") return Data(inicio.SomarDias(e.dias));
  return TextoVazio();
}

TnValor F::PegarDataInicialEstabil(const TnArgumentosExpressao& a, ITnLinhaExpressao&) const {
  if (!ArgTemValor(a, 0)) return {};
  return Data(ArgData(a, 0).SomarDias(1));
}

TnValor F::PegarValorExternalVarProrrogaLicMat(const TnArgumentosExpressao&, ITnLinhaExpressao& l) const {
  return TnValor(ValorExternalVar(l, "gProrrogaLicMat") == "1");
}

// (company, contract) the extension situation: paternity's for a man, else maternity's.
TnValor F::PegarCodigoLicMat(const TnArgumentosExpressao& a, ITnLinhaExpressao&) const {
  const TnValor sexo = PegarValorCampo("FUNCCONTRATO C JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA",
                                       "P.SEXO", "C.CODIGOEMPRESA = :CODIGOEMPRESA AND C.CODIGOFUNCCONTR = :CODIGOFUNCCONTR",
                                       TnParametros{{"CODIGOEMPRESA", TnValor(ArgNumero(a, 0))},
                                                    {"CODIGOFUNCCONTR", TnValor(ArgNumero(a, 1))}});
  const char* tipo = !sexo.EhNulo() && sexo.ComoString() == "1" ? "28" : "26";
  return PegarValorCampo("SITUACAO", "MIN(CODIGOSIT)", "TIPOSIT = :TIPOSIT", TnParametros{{"TIPOSIT", TnValor(tipo)}});
}

// ---------------------------------------------------------------- the end-date option

// (4 unused, code, A, B, module class)
TnValor F::ValidarEnabledEnviarDataTerminoESocial(const TnArgumentosExpressao& a, ITnLinhaExpressao& l) const {
  const TnSituacaoESocial s = AbrirSituacaoESocial(ArgTexto(a, 4));
  const bool bloquear = Contem(kMotivosBloqueiamTermino, s.motivo) ||
                        ((s.motivo == 1 || s.motivo == 3) && InteiroFieldExpressionsAfastamento(s.tipo) == 10);
  if (bloquear) return TnValor(false);
  if (l.EstadoModulo(ArgTexto(a, 7)) == "dsInsert") return TnValor(true);
  const int ax = ArgNumero(a, 5), b = ArgNumero(a, 6);
  if (b == 0 || ((b == 3 || b == 4) && ax != 0)) return TnValor(false);
  return TnValor(!TipoEm(s.tipo, {"07", "12", "46"}));
}

TnValor F::ValidarValorEnviarDataTerminoESocial(const TnArgumentosExpressao& a, ITnLinhaExpressao&) const {
  return TnValor(std::string(TipoEm(TipoDoArg(a, 0), {"01", "07", "12", "13", "46"}) ? "0" : "1"));
}

// ---------------------------------------------------------------- registration

void RegistrarFuncoesAfastamento() {
  static const TnRuvFieldExpressionsAfastamento instancia;
  for (const F::TnFuncao& f : kFuncoes)
    FieldExpressionFunctions().RegisterFunction(
        f.nome, [metodo = f.metodo](const TnArgumentosExpressao& a, ITnLinhaExpressao& l) { return (instancia.*metodo)(a, l); });
}

void RemoverFuncoesAfastamento() {
  for (const F::TnFuncao& f : kFuncoes) FieldExpressionFunctions().UnregisterFunction(f.nome);
}

}  // namespace corvane
