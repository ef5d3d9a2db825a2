#include "nFuncoesPessoaCPF_U.h"

#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr const char* kFuncaoNome = "PEGARNOMEPELOCPF";
constexpr const char* kFuncaoNascimento = "PEGARDTNASCPELOCPF";
constexpr const char* kFuncaoMascaraSucedido = "PEGARMASCARANRINSCSUCEDIDO";

// The column of the first person whose masked CPF is the one typed.
TnValor DaPessoaPeloCPF(const TnArgumentosExpressao& a, std::string_view coluna) {
  const std::string texto = ArgTexto(a, 0);
  const std::string cpf(ApararEspacos(texto));
  if (cpf.empty()) return {};
  return PegarValorCampo("FUNCPESSOA", coluna, "CPFFUNC = :CPF", {{"CPF", TnValor(FormatarInscrFederal(0, cpf))}});
}

TnValor NomePeloCPF(const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
  const TnValor nome = DaPessoaPeloCPF(a, "NOMEFUNC");
  return TnValor(nome.EhNulo() ? std::string() : nome.ComoString());
}

TnValor NascimentoPeloCPF(const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
  const TnValor data = DaPessoaPeloCPF(a, "DATANASC");
  return data.EhNulo() ? TnValor(std::string()) : TnValor(data.ComoData());
}

TnValor MascaraSucedido(const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
  const std::string texto = ArgTexto(a, 0);
  return TnValor(MascaraInscricaoSucedido(InteiroDeTextoOuZero(ApararEspacos(texto))));
}

}  // namespace

std::string MascaraInscricaoSucedido(int tipo) {
  switch (tipo) {
    case 1:
    case 5: return "99.999.999/9999-99";
    case 2: return kMascaraCPF;
    case 6: return "99.999.99999/99";
    default: return {};
  }
}

void RegistrarFuncoesPessoaCPF() {
  FieldExpressionFunctions().RegisterFunction(kFuncaoNome, NomePeloCPF);
  FieldExpressionFunctions().RegisterFunction(kFuncaoNascimento, NascimentoPeloCPF);
  FieldExpressionFunctions().RegisterFunction(kFuncaoMascaraSucedido, MascaraSucedido);
}

void RemoverFuncoesPessoaCPF() {
  FieldExpressionFunctions().UnregisterFunction(kFuncaoNome);
  FieldExpressionFunctions().UnregisterFunction(kFuncaoNascimento);
  FieldExpressionFunctions().UnregisterFunction(kFuncaoMascaraSucedido);
}

}  // namespace payroll
