#include "nRuvRegrasAnuidade_U.h"

#include <cstdint>
#include <optional>

#include "corvane/frame/nEnumeracoes_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kTabelaAnuidade = "ANUIDADE";
constexpr const char* kUsaFaixas = "1";

// The table's row on the screen: a module of the chain (the module and its
// masters) over ANUIDADE whose current row is that table.
const TnClientDataSet* TabelaNaTela(const TnDM* modulo, const TnValor& codigo) {
  for (auto* dm = dynamic_cast<const TnDMClientDataSet*>(modulo); dm; dm = dm->DmMaster()) {
    if (!IguaisSemCaixa(dm->TabelaPrincipal(), kTabelaAnuidade)) continue;
    const TnClientDataSet& ds = dm->nClientDataSet();
    if (!ds.Active() || (ds.IsEmpty() && !ds.EmEdicao())) return nullptr;
    const TnValor atual = ds.FieldByName("CODIGOANUIDADE").Valor();
    return !atual.EhNulo() && atual.ComoInt64() == codigo.ComoInt64() ? &ds : nullptr;
  }
  return nullptr;
}

std::string Aparado(const TnValor& v) { return v.EhNulo() ? std::string() : std::string(ApararEspacos(v.ComoString())); }

// The function's table and competence: no value when either is missing or
// not what its field holds.
std::optional<TnValor> CodigoDosArgumentos(const TnArgumentosExpressao& args) {
  if (!ArgTemValor(args, 0)) return std::nullopt;
  return TnValor(static_cast<std::int32_t>(ArgInteiro(args, 0)));
}

TnValor ConsideraFaixaSalarial(const TnArgumentosExpressao& args, ITnLinhaExpressao& linha) {
  const std::optional<TnValor> codigo = CodigoDosArgumentos(args);
  if (!codigo) return TnValor(static_cast<std::int32_t>(0));
  const TnValor competencia = ArgTemValor(args, 1) ? TnValor(ArgData(args, 1)) : TnValor();
  return TnValor(static_cast<std::int32_t>(TabelaAnuidadeUsaFaixas(linha.Modulo(), *codigo, competencia) ? 1 : 0));
}

TnValor PegarTipoAnuidade(const TnArgumentosExpressao& args, ITnLinhaExpressao& linha) {
  const std::optional<TnValor> codigo = CodigoDosArgumentos(args);
  if (!codigo) return {};
  return TipoTabelaAnuidade(linha.Modulo(), *codigo);
}

}  // namespace

void ChecarRegraAnuidade(const TnClientDataSet& ds) {
  if (InteiroOuZero(ds.FieldByName("NUMEROANOS")) < 1) throw EnField("NUMEROANOS", kMsgNumeroAnosZero);
  if (DecimalOuZero(ds.FieldByName("PERCANUIDADE")) <= TnDecimal())
    throw EnField("PERCANUIDADE", kMsgPercentualAnuidadeZero);
}

void ChecarSistemaAnuidadeConfigurado() {
  if (!EhCloud()) return;
  const std::int32_t valor = InteiroDeTextoOuZero(ApararEspacos(PegarValorExternalVar("gSistemaAnuidade")));
  if (TnCfgAnuidadeEnum::ValueToEnum(valor) == TnCfgAnuidade::caNaoConfigurado)
    throw std::runtime_error(kMsgSistemaAnuidadeNaoConfigurado);
}

bool TabelaAnuidadeUsaFaixas(const TnDM* modulo, const TnValor& codigoAnuidade, const TnValor& competencia) {
  if (codigoAnuidade.EhNulo()) return false;
  if (const TnClientDataSet* tabela = TabelaNaTela(modulo, codigoAnuidade))
    return Aparado(tabela->FieldByName("CONSIDERAFAIXASALARIAL").Valor()) == kUsaFaixas;
  if (competencia.EhNulo()) return false;
  const TnValor usa = PegarValorCampo("ANUIDADE A JOIN ANUIDADEHIST AH ON A.CODIGOANUIDADE = AH.CODIGOANUIDADE",
                                      "A.CONSIDERAFAIXASALARIAL",
                                      "A.CODIGOANUIDADE = :CODIGOANUIDADE AND AH.DATAINICIAL = :DATAINICIAL",
                                      {{"CODIGOANUIDADE", codigoAnuidade}, {"DATAINICIAL", competencia}});
  return Aparado(usa) == kUsaFaixas;
}

TnValor TipoTabelaAnuidade(const TnDM* modulo, const TnValor& codigoAnuidade) {
  if (codigoAnuidade.EhNulo()) return {};
  if (const TnClientDataSet* tabela = TabelaNaTela(modulo, codigoAnuidade))
    return tabela->FieldByName("TIPOANUIDADE").Valor();
  return PegarValorCampo(kTabelaAnuidade, "TIPOANUIDADE", "CODIGOANUIDADE = :CODIGOANUIDADE",
                         {{"CODIGOANUIDADE", codigoAnuidade}});
}

void RegistrarFuncoesAnuidade() {
  FieldExpressionFunctions().RegisterFunction("CONSIDERAFAIXASALARIAL", ConsideraFaixaSalarial);
  FieldExpressionFunctions().RegisterFunction("PEGARTIPOANUIDADE", PegarTipoAnuidade);
}

void DesregistrarFuncoesAnuidade() {
  for (const char* nome : {"CONSIDERAFAIXASALARIAL", "PEGARTIPOANUIDADE"})
    FieldExpressionFunctions().UnregisterFunction(nome);
}

}  // namespace corvane
