#include "nFuncoesHistoricoFolha_U.h"

#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace payroll {

using namespace fw;

namespace {

const std::string kTextoSalarioEmVigor =
    "SELECT {LIMIT(0, 1)} S.CODIGOMOTIVO, S.TIPOSALARIO, S.VALORSAL, S.COMPLSAL, S.ANTECSAL FROM FUNCSALARIO S "
    "WHERE S.CODIGOEMPRESA = :E AND S.CODIGOFUNCCONTR = :C AND " +
    CondicaoVigente({.tabela = "FUNCSALARIO",
                     .coluna = "DATAINICIAL",
                     .linha = "S",
                     .sub = "M",
                     .chaves = ChavesContrato(":E", ":C"),
                     .data = ":D"}) +
    " ORDER BY S.SEQ DESC";

TnParametros EmpresaContrato(const TnArgumentosExpressao& args) {
  return {{"E", ArgInteiro(args, 0)}, {"C", ArgInteiro(args, 1)}};
}

TnValor DadosSalario(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  if (!ArgTemValor(args, 0) || !ArgTemValor(args, 1) || !ArgTemValor(args, 2)) return {};
  const std::int64_t n = ArgInteiro(args, 3);
  if (n < 1 || n > 5) return {};
  const auto atual = SalarioEmVigor(static_cast<int>(ArgInteiro(args, 0)), static_cast<int>(ArgInteiro(args, 1)),
                                    ArgData(args, 2));
  return atual ? (*atual)[static_cast<std::size_t>(n - 1)] : TnValor();
}

TnValor DataAdmissao(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  const TnValor adm = ArgTemValor(args, 0) && ArgTemValor(args, 1)
                          ? PegarValorCampo("FUNCCONTRATO", "DATAADM", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                                            EmpresaContrato(args))
                          : TnValor();
  if (!adm.EhNulo()) return TnValor(adm.ComoData().ParaTextoBR());
  return ArgTemValor(args, 2) ? TnValor(ArgTexto(args, 2)) : TnValor();
}

TnValor TipoContratoFunc(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  if (!ArgTemValor(args, 0) || !ArgTemValor(args, 1)) return TnValor(std::string());
  const TnValor tipo = PegarValorCampo(
      "FUNCCONTRATO C JOIN TIPOCONTRATO T ON T.CODIGOTIPOCONTR = C.CODIGOTIPOCONTR", "T.TIPOCONTR",
      "C.CODIGOEMPRESA = :E AND C.CODIGOFUNCCONTR = :C", EmpresaContrato(args));
  std::string texto(ApararEspacos(tipo.ComoString()));
  while (texto.size() > 1 && texto.front() == '0') texto.erase(0, 1);
  return TnValor(texto);
}

TnValor TipoAlteracaoMotivo(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  if (!ArgTemValor(args, 0)) return TnValor(std::int32_t{0});
  const TnValor tipo = PegarValorCampo("MOTIVO", "TIPOALTERACAO", "CODIGOMOTIVO = :M", {{"M", ArgInteiro(args, 0)}});
  return TnValor(static_cast<std::int32_t>(tipo.EhNulo() ? 0 : tipo.ComoInteger()));
}

TnValor ServidorPublico(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  if (!ArgTemValor(args, 0) || !ArgTemValor(args, 1)) return TnValor(false);
  auto ds = ExecutarSQL("SELECT REGIMETRAB, TIPOVINCULO FROM FUNCCONTRATO WHERE CODIGOEMPRESA = :E AND "
                        "CODIGOFUNCCONTR = :C",
                        EmpresaContrato(args), 1);
  if (ds->IsEmpty()) return TnValor(false);
  const TnField& regime = ds->FieldByName("REGIMETRAB");
  const std::string vinculo(ApararEspacos(ds->FieldByName("TIPOVINCULO").ComoString()));
  return TnValor((!regime.EhNulo() && regime.ComoInteger() == 2) || vinculo == "30" || vinculo == "31" ||
                 vinculo == "35");
}

TnValor DataHoraLancamento(const TnArgumentosExpressao&, ITnLinhaExpressao&) { return TnValor(TnDataHora::Agora()); }

}  // namespace

std::optional<std::array<TnValor, 5>> SalarioEmVigor(int codigoEmpresa, int codigoFuncContr, TnData data) {
  auto ds = ExecutarSQL(kTextoSalarioEmVigor, {{"E", codigoEmpresa}, {"C", codigoFuncContr}, {"D", data}}, 1);
  if (ds->IsEmpty()) return std::nullopt;
  std::array<TnValor, 5> valores;
  for (int i = 0; i < 5; ++i) valores[static_cast<std::size_t>(i)] = ds->Fields(i).Valor();
  return valores;
}

void RegistrarFuncoesHistoricoFolha() {
  FieldExpressionFunctions().RegisterFunction("BUSCARDADOSSALFUNC", DadosSalario);
  FieldExpressionFunctions().RegisterFunction("PEGADATAADMISSAO", DataAdmissao);
  FieldExpressionFunctions().RegisterFunction("PEGARTIPOCONTRATOFUNC", TipoContratoFunc);
  FieldExpressionFunctions().RegisterFunction("RETORNATIPOALTERACAOMOTIVO", TipoAlteracaoMotivo);
  FieldExpressionFunctions().RegisterFunction("EHSERVIDORPUBLICO", ServidorPublico);
  FieldExpressionFunctions().RegisterFunction("RETORNADATAHORALCTO", DataHoraLancamento);
}

}  // namespace payroll
