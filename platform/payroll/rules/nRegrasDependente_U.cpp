#include "nRegrasDependente_U.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "nConfiguracaoRuv_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace payroll {

using namespace fw;

int IdadeEmAnos(TnData nascimento, TnData data) {
  int idade = data.Ano() - nascimento.Ano();
  if (data.Mes() < nascimento.Mes() || (data.Mes() == nascimento.Mes() && data.Dia() < nascimento.Dia())) --idade;
  return idade;
}

namespace {

constexpr std::string_view kParentescosFilho[] = {"01", "11", "13", "15", "17", "18"};
constexpr std::string_view kFilhoUniversitario = "17";
constexpr std::string_view kFilhoIncapaz = "18";
constexpr int kIdadeSalarioFamilia = 14;
constexpr int kIdadeImpostoRenda = 21;
constexpr int kIdadeImpostoRendaUniversitario = 24;
constexpr std::string_view kIrmaoNetoUniversitario = "19";
constexpr std::string_view kMenorPobre = "21";

// The day the age is reached: the birthday of that year, 01/03 for a 29/02
// birthday in a common year.
TnData DiaQueCompleta(TnData nascimento, int idade) {
  const int ano = nascimento.Ano() + idade;
  if (auto dia = TnData::Validar(ano, nascimento.Mes(), nascimento.Dia())) return *dia;
  return TnData::DeAnoMesDia(ano, 3, 1);
}

std::optional<long long> Inteiro(std::string_view texto) {
  texto = ApararEspacos(texto);
  long long n = 0;
  auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), n);
  if (texto.empty() || erro != std::errc() || fim != texto.data() + texto.size()) return std::nullopt;
  return n;
}

int InteiroOuZero(const TnArgumentosExpressao& args, std::size_t i) {
  return ArgTemValor(args, i) ? static_cast<int>(ArgInteiro(args, i)) : 0;
}

std::string TextoCfgEmpresa(int empresa, const char* coluna) {
  const TnValor v = PegarValorCampo("CFGEMPRESARUV", coluna, "CODIGOEMPRESA = :E", {{"E", empresa}});
  return v.EhNulo() ? std::string() : std::string(ApararEspacos(v.ComoString()));
}

TnValor PegarDependenteIR(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  if (!ArgTemValor(args, 3)) return TnValor(std::string("0"));
  const bool conta = DependenteContaIR(InteiroOuZero(args, 0), InteiroOuZero(args, 1), InteiroOuZero(args, 2),
                                       ArgData(args, 3), InteiroOuZero(args, 4), ArgTexto(args, 5),
                                       InteiroOuZero(args, 6), TnData::Hoje());
  return TnValor(std::string(conta ? "1" : "0"));
}

TnValor PegarDataFimIR(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  const TnData fim = DataFimIR(ArgData(args, 0), ArgData(args, 1), InteiroOuZero(args, 2), InteiroOuZero(args, 3));
  return fim.EhZero() ? TnValor() : TnValor(fim);
}

TnValor PegarVacinFreq(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  const std::string valor = ArgTemValor(args, 0) ? std::string(ApararEspacos(ArgTexto(args, 0))) : "1";
  const int empresa = ArgTemValor(args, 1) ? static_cast<int>(ArgInteiro(args, 1)) : PegarEmpresaAtiva();
  return TnValor(empresa > 0 && TextoCfgEmpresa(empresa, "VACINFREQ") == valor);
}

TnValor ControleCreche(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  if (!ArgTemValor(args, 0)) return TnValor(false);
  return TnValor(TextoCfgEmpresa(static_cast<int>(ArgInteiro(args, 0)), "CONTROLECRECHE") == "1");
}

}  // namespace

bool EhParentescoFilho(std::string_view parentesco) {
  parentesco = ApararEspacos(parentesco);
  return std::find(std::begin(kParentescosFilho), std::end(kParentescosFilho), parentesco) !=
         std::end(kParentescosFilho);
}

TnIdadesLimiteDependente IdadesLimitePadrao(std::string_view parentesco) {
  parentesco = ApararEspacos(parentesco);
  if (!EhParentescoFilho(parentesco)) return {};
  if (parentesco == kFilhoIncapaz) return {kIdadeLimiteQualquerIdade, kIdadeLimiteQualquerIdade};
  if (parentesco == kFilhoUniversitario) return {kIdadeSalarioFamilia, kIdadeImpostoRendaUniversitario};
  return {kIdadeSalarioFamilia, kIdadeImpostoRenda};
}

int IdadeLimiteIRDeclarado(std::string_view parentesco) {
  parentesco = ApararEspacos(parentesco);
  if (EhParentescoFilho(parentesco)) return IdadesLimitePadrao(parentesco).impostoRenda;
  if (parentesco == kIrmaoNetoUniversitario) return kIdadeImpostoRendaUniversitario;
  if (parentesco == kMenorPobre) return kIdadeImpostoRenda;
  return kIdadeLimiteQualquerIdade;
}

int CalcularIdadeAnos(TnData nascimento) { return IdadeEmAnos(nascimento, TnData::Hoje()); }

TnData DataFimIR(TnData nascimento, TnData baixa, int formaControle, int idadeLimite) {
  if (nascimento.EhZero() || idadeLimite <= 0) return {};
  const TnData completa = DiaQueCompleta(nascimento, idadeLimite);
  const TnData fim = formaControle == kControleIRPorAno ? TnData::DeAnoMesDia(completa.Ano(), 12, 31)
                                                        : completa.InicioDoMes().SomarDias(-1);
  return !baixa.EhZero() && baixa < fim ? baixa : fim;
}

bool ValidarDependenteIR(TnData nascimento, TnData referencia, int idadeLimite, int formaControle) {
  const TnData fim = DataFimIR(nascimento, TnData(), formaControle, idadeLimite);
  return !fim.EhZero() && !(referencia < nascimento) && !(fim < referencia);
}

bool DependenteEmExclusaoIR(int empresa, int contrato, int dependente, TnData data) {
  return PegarTemRegistro("DEPENDPERIR", "DATAINICIAL",
                          "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND CODIGODEPEND = :D AND "
                          "DATAINICIAL <= :DATA AND DATAFINAL >= :MES",
                          {{"E", empresa}, {"C", contrato}, {"D", dependente}, {"DATA", data},
                           {"MES", data.InicioDoMes()}});
}

bool DependenteContaIR(int empresa, int contrato, int dependente, TnData nascimento, int idadeLimite,
                       std::string_view parentesco, int formaControle, TnData data) {
  if (ApararEspacos(parentesco).empty() || !ValidarDependenteIR(nascimento, data, idadeLimite, formaControle))
    return false;
  return !DependenteEmExclusaoIR(empresa, contrato, dependente, data);
}

bool InRange(std::string_view texto, std::string_view de, std::string_view ate) {
  const auto n = Inteiro(texto), minimo = Inteiro(de), maximo = Inteiro(ate);
  if (n && minimo && maximo) return *minimo <= *n && *n <= *maximo;
  return !(texto < de) && !(ate < texto);
}

void RegistrarFuncoesDependente() {
  FieldExpressionFunctions().RegisterFunction("PEGARDEPENDENTEIR", PegarDependenteIR);
  FieldExpressionFunctions().RegisterFunction("PEGARDATAFIMIR", PegarDataFimIR);
  FieldExpressionFunctions().RegisterFunction("PEGAVACINAFREQ", PegarVacinFreq);
  FieldExpressionFunctions().RegisterFunction("CONTROLECRECHE", ControleCreche);
}

void DesregistrarFuncoesDependente() {
  for (const char* nome : {"PEGARDEPENDENTEIR", "PEGARDATAFIMIR", "PEGAVACINAFREQ", "CONTROLECRECHE"})
    FieldExpressionFunctions().UnregisterFunction(nome);
}

}  // namespace payroll
