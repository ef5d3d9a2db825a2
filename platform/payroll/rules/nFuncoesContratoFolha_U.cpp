#include "nFuncoesContratoFolha_U.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nValidacoesContratoVerdeAmarelo_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr const char* kTipoPrazoDeterminado = "01";

// A column of the contract type named by argument i; empty without one.
std::string CampoTipoContrato(const TnArgumentosExpressao& args, std::size_t i, const char* campo) {
  if (!ArgTemValor(args, i)) return {};
  const TnValor valor = PegarValorCampo("TIPOCONTRATO", campo, "CODIGOTIPOCONTR = :T", {{"T", ArgInteiro(args, i)}});
  return std::string(ApararEspacos(valor.ComoString()));
}

// True when the eSocial category of the first argument is one of these.
TnFuncaoExpressao Categorias(std::vector<std::int64_t> categorias) {
  return [categorias](const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
    return TnValor(ArgTemValor(args, 0) && std::ranges::find(categorias, ArgInteiro(args, 0)) != categorias.end());
  };
}

// True when a column of the contract type named by argument i holds one of these.
TnFuncaoExpressao TipoCom(std::size_t i, const char* campo, std::vector<std::string> valores) {
  return [i, campo, valores](const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
    const std::string valor = CampoTipoContrato(args, i, campo);
    return TnValor(!valor.empty() && std::ranges::find(valores, valor) != valores.end());
  };
}

TnValor PodeInformarFato(const TnArgumentosExpressao& args, ITnLinhaExpressao& linha) {
  if (!ArgTemValor(args, 0) || ArgInteiro(args, 0) == 0) return TnValor(false);
  return TipoCom(1, "TIPOCONTR", {kTipoPrazoDeterminado})(args, linha);
}

TnValor InscricaoSefipDoArgumento(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  return TnValor(InscricaoSefipDoTipo(CampoTipoContrato(args, 0, "TIPOCONTR")));
}

struct TnFuncaoContrato {
  const char* nome;
  TnFuncaoExpressao funcao;
};

const std::vector<TnFuncaoContrato>& Funcoes() {
  static const std::vector<TnFuncaoContrato> funcoes = {
      {"PODEINFORMARFATO", PodeInformarFato},
      {"CONTRATOPRAZODETERMINADO", TipoCom(0, "TIPOCONTR", {kTipoPrazoDeterminado})},
      {"PEGARTIPOCONTBOLSISTA", TipoCom(0, "BOLSISTA", {"1"})},
      {"PEGARTIPOCONTDOMECOOPCONGRUA",
       [](const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
         return TnValor(EhTipoGPSIndividual(CampoTipoContrato(args, 0, "TIPOCONTR")));
       }},
      {"PEGARTIPOCONTDOMESTICA", TipoCom(0, "TIPOCONTR", {"06"})},
      {"PEGARVALORTIPOCONTDOMESTICA", InscricaoSefipDoArgumento},
      {"EHCATEGVERDEAMARELO", Categorias({kCategoriaVerdeAmareloSemAntecipacao, kCategoriaVerdeAmareloComAntecipacao})},
      {"EHTRABALHOTEMPORARIOPRORROGADO", Categorias({106})},
      {"PEGARTIPOCONTRESTAGIO", Categorias({901, 902, 903})},
      {"EHESTAGIARIOTIPOCONTR", Categorias({901})},
      {"EHMEDICORESIDENTE", Categorias({902})},
      {"EHFUNCIONARIOAPRENDIZ", Categorias({103})},
  };
  return funcoes;
}

}  // namespace

bool EhTipoDiretor(std::string_view tipoContr) { return tipoContr == "04" || tipoContr == "08"; }

bool EhTipoSemFichaRegistro(std::string_view tipoContr) { return EhTipoDiretor(tipoContr) || tipoContr == "05"; }

bool EhTipoGPSIndividual(std::string_view tipoContr) {
  for (const char* t : {"04", "06", "09", "99"})
    if (tipoContr == t) return true;
  return false;
}

std::int16_t InscricaoSefipDoTipo(std::string_view tipoContr) {
  for (const char* t : {"04", "06", "99"})
    if (tipoContr == t) return kInscricaoSefipINSS;
  return kInscricaoSefipPIS;
}

void RegistrarFuncoesContratoFolha() {
  for (const auto& f : Funcoes()) FieldExpressionFunctions().RegisterFunction(f.nome, f.funcao);
}

void DesregistrarFuncoesContratoFolha() {
  for (const auto& f : Funcoes()) FieldExpressionFunctions().UnregisterFunction(f.nome);
}

}  // namespace payroll
