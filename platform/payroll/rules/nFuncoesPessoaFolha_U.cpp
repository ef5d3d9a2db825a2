#include "nFuncoesPessoaFolha_U.h"

#include <optional>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace payroll {

using namespace fw;

namespace {

// The person's address state, upper case; nullopt when there is no such person.
std::optional<std::string> SiglaEstadoPessoa(const TnArgumentosExpressao& args) {
  if (!ArgTemValor(args, 0)) return std::nullopt;
  auto ds = ExecutarSQL("SELECT P.SIGLAESTADO FROM FUNCPESSOA P WHERE P.CODIGOFUNCPESSOA = :P",
                        {{"P", ArgInteiro(args, 0)}}, 1);
  if (ds->IsEmpty()) return std::nullopt;
  return EmMaiusculas(ApararEspacos(ds->FieldByName("SIGLAESTADO").ComoString()));
}

TnValor MoraNoExterior(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  const auto sigla = SiglaEstadoPessoa(args);
  return TnValor(sigla && *sigla == kSiglaEstadoExterior);
}

TnValor PaisESocialPessoa(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  const auto sigla = SiglaEstadoPessoa(args);
  const bool noBrasil = sigla && !sigla->empty() && *sigla != kSiglaEstadoExterior;
  return TnValor(static_cast<std::int32_t>(noBrasil ? kPaisESocialBrasil : 0));
}

}  // namespace

void RegistrarFuncoesPessoaFolha() {
  FieldExpressionFunctions().RegisterFunction("PEGARESTADOBRASILFUNCPESSOA", MoraNoExterior);
  FieldExpressionFunctions().RegisterFunction("PEGARESTADOESOCIALFUNCPESSOA", PaisESocialPessoa);
}

}  // namespace payroll
