/*
 * Supplies the functions that field expressions call for a third party's payment: bank and
 * establishment lookups, suggested tax codes and percentages, and the next RPA number. Arguments
 * are positional, and the lookups answer null or false when a key argument is missing, without
 * querying. The functions become callable by name once RegistrarFuncoesTerceiroPgto has run.
 */
#include "nFuncoesTerceiroPgto_U.h"

#include <cstdint>
#include <string>
#include <utility>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nFuncoesConsultaFolha_U.h"

namespace corvane {

using namespace fw;

// True only for a service of TIPOEVENTO 1 whose GPS origin differs from the payment's. A null
// origin counts as 0, so it differs from a payment of origin 1 but not from one of origin 0. An
// unknown service gives false.
bool ProventoDeOutraOrigemGPS(TnDMConexao& conexao, const TnValor& codigoServico, int origemPagamento) {
  auto servico = ExecutarSQL(conexao, "SELECT TIPOEVENTO, ORIGEMGPS FROM SERVICOTERC WHERE CODIGOSERVICO = :S",
                             {{"S", codigoServico}});
  if (servico->IsEmpty()) return false;
  const TnField& tipo = servico->FieldByName("TIPOEVENTO");
  if (tipo.EhNulo() || tipo.ComoInteger() != 1) return false;
  const TnField& origem = servico->FieldByName("ORIGEMGPS");
  return (origem.EhNulo() ? 0 : origem.ComoInteger()) != origemPagamento;
}

namespace {

// The order matters: expressions ask for a column by its position, so 1 is CODIGOBANCO, and moving
// an entry changes what they receive.
constexpr const char* kColunasBancoTerceiro[] = {"MODOPGTO",      "CODIGOBANCO", "TIPOCONTA",
                                                 "NUMEROAGENCIA", "NUMEROCONTA", "DIGITOCONTA"};

TnValor ColunaBancoTerceiro(std::int64_t empresa, std::int64_t terceiro, const char* coluna) {
  return PegarValorCampo("TERCEIROBANCO", coluna, "CODIGOEMPRESA = :E AND CODIGOTERC = :T",
                         {{"E", empresa}, {"T", terceiro}});
}

TnValor PegarDadosBancarios(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  if (!ArgTemValor(args, 0) || !ArgTemValor(args, 1)) return TnValor();
  const std::int64_t item = ArgInteiro(args, 2);
  // The bounds follow the six entries of kColunasBancoTerceiro and must change with them.
  if (item < 0 || item > 5) return TnValor();
  return ColunaBancoTerceiro(ArgInteiro(args, 0), ArgInteiro(args, 1), kColunasBancoTerceiro[item]);
}

bool OrigemSemPercentualGPS(std::int64_t origem) {
  return origem == 4 || origem == 5 || origem == 6 || origem == 7 || origem == 8 || origem == 11;
}

// Answers two questions. With 1 as the fourth argument it returns a boolean, whether the origin is
// one without a percentage; otherwise it returns the percentage itself. Origins 1, 3, 9, 12 and 13
// give 20.00 whatever was passed, while another origin, such as 2, gives back the third argument
// or null if there is none.
TnValor PegarPercGPS(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  const std::int64_t origem = ArgTemValor(args, 1) ? ArgInteiro(args, 1) : 0;
  if (ArgInteiro(args, 3) == 1) return TnValor(OrigemSemPercentualGPS(origem));
  if (origem == 1 || origem == 3 || origem == 9 || origem == 12 || origem == 13) return TnValor(TnDecimal::DeTexto("20.00"));
  return ArgTemValor(args, 2) ? TnValor(ArgDecimal(args, 2)) : TnValor();
}

// A first argument of "2" asks for the variation, and any other for the code. The rural producer
// test comes first, so an origin it accepts gets 2607 and does not reach the 2100 branch. Origins
// in neither group get null, meaning no suggestion.
TnValor SugerirCodigoImpostoGPS(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  const bool variacao = ArgTexto(args, 0) == "2";
  const std::int64_t origem = ArgTemValor(args, 2) ? ArgInteiro(args, 2) : 0;
  if (EhCompraProdutorRural(static_cast<int>(origem))) return variacao ? TnValor(1) : TnValor(2607);
  if (origem == 3 || origem == 9 || origem == 12) return variacao ? TnValor(1) : TnValor(2100);
  return TnValor();
}

// Only origins 5 and 11 go without a suggestion; a missing origin counts as 0 and still gets 588,
// or 1 for the variation.
TnValor SugerirImpostoIRRF(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  const std::int64_t origem = ArgTemValor(args, 1) ? ArgInteiro(args, 1) : 0;
  if (origem == 5 || origem == 11) return TnValor();
  return ArgTexto(args, 0) == "2" ? TnValor(1) : TnValor(588);
}

TnValor PegarProximoNumeroRPA(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  if (!ArgTemValor(args, 0)) return TnValor();
  return TnValor(ProximoNumeroRPA(ArgInteiro(args, 0)));
}

TnValor PegarDiasTrabalhados(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  if (!ArgTemValor(args, 0) || !ArgTemValor(args, 1)) return TnValor(false);
  // Here the third party is the first argument and the company the second, the reverse of
  // PegarDadosBancarios, hence the swapped indexes.
  const TnValor mensal = ColunaBancoTerceiro(ArgInteiro(args, 1), ArgInteiro(args, 0), "CALCULOMENSAL");
  return TnValor(!mensal.EhNulo() && std::string(ApararEspacos(mensal.ComoString())) == "0");
}

TnValor PegarAgenteNocivo(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  if (!ArgTemValor(args, 0) || !ArgTemValor(args, 1)) return TnValor(false);
  const TnValor agente = ColunaBancoTerceiro(ArgInteiro(args, 0), ArgInteiro(args, 1), "AGENTENOCIVO");
  // Null, empty and "00" all give false; a code such as "01" gives true.
  return TnValor(!agente.EhNulo() && std::string(ApararEspacos(agente.ComoString())) != "00" && !agente.ComoString().empty());
}

TnValor ColunaEstab(const TnArgumentosExpressao& args, const char* coluna) {
  if (!ArgTemValor(args, 0) || !ArgTemValor(args, 1)) return TnValor();
  return PegarValorCampo("ESTAB", coluna, "CODIGOEMPRESA = :E AND CODIGOESTAB = :F",
                         {{"E", ArgInteiro(args, 0)}, {"F", ArgInteiro(args, 1)}});
}

TnValor PegarSiglaEstado(const TnArgumentosExpressao& args, ITnLinhaExpressao&) { return ColunaEstab(args, "SIGLAESTADO"); }
TnValor PegarCodMunicipio(const TnArgumentosExpressao& args, ITnLinhaExpressao&) { return ColunaEstab(args, "CODIGOMUNIC"); }

TnValor PegarEndOfTheMonth(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  if (!ArgTemValor(args, 0)) return TnValor();
  return TnValor(FimDoMesPagamento(ArgData(args, 0)));
}

// Takes no account of its arguments, so an expression that branches on it follows the true side.
TnValor LeiauteDependentesIR(const TnArgumentosExpressao&, ITnLinhaExpressao&) { return TnValor(true); }

// The names on the left are the ones expressions call, so changing one breaks the expressions that
// use it; the C++ names can change freely.
const std::pair<const char*, TnValor (*)(const TnArgumentosExpressao&, ITnLinhaExpressao&)> kFuncoes[] = {
    {"PEGARDADOSBANCARIOS", PegarDadosBancarios},
    {"PEGARPERCGPS", PegarPercGPS},
    {"SUGERIRCODIGOIMPOSTOGPS", SugerirCodigoImpostoGPS},
    {"SUGERIRIMPOSTOIRRF", SugerirImpostoIRRF},
    {"PEGARPROXIMONUMERORPA", PegarProximoNumeroRPA},
    {"PEGARDIASTRABALHADOS", PegarDiasTrabalhados},
    {"PEGERAGENTENOCIVO", PegarAgenteNocivo},
    {"PEGARSIGLAESTADO", PegarSiglaEstado},
    {"PEGARCODMUNICIPIO", PegarCodMunicipio},
    {"PEGARENDOFTHEMONTH", PegarEndOfTheMonth},
    {"LEIAUTEESOCIAL_0101_OU_COMPETENCIA2023", LeiauteDependentesIR}};

}  // namespace

TnData FimDoMesPagamento(TnData data) { return data.FimDoMes(); }

std::int32_t ProximoNumeroRPA(std::int64_t empresa) {
  // MAX over no rows, or over null numbers alone, is null and counts as 0, so a company's first
  // number is 1; after 41 comes 42. The sequence is separate for each company.
  const TnValor maior = PegarValorCampo("TERCEIROPGTO", "MAX(NUMERORPA)", "CODIGOEMPRESA = :E", {{"E", empresa}});
  return static_cast<std::int32_t>((maior.EhNulo() ? 0 : maior.ComoInteger()) + 1);
}

void RegistrarFuncoesTerceiroPgto() {
  // The payroll query functions are registered along with these, so one call makes both sets
  // available.
  payroll::RegistrarFuncoesConsultaFolha();
  for (const auto& [nome, funcao] : kFuncoes) FieldExpressionFunctions().RegisterFunction(nome, funcao);
}

void DesregistrarFuncoesTerceiroPgto() {
  for (const auto& [nome, funcao] : kFuncoes) FieldExpressionFunctions().UnregisterFunction(nome);
}

}  // namespace corvane
