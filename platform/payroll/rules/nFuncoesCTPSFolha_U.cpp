#include "nFuncoesCTPSFolha_U.h"

#include "nConfiguracaoRuv_U.h"
#include "nFuncoesPessoaFolha_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr std::size_t kDigitosCPF = 11;

int EmpresaDaChamada(const TnArgumentosExpressao& args, ITnLinhaExpressao& linha) {
  if (ArgTemValor(args, 2)) return static_cast<int>(ArgInteiro(args, 2));
  try {
    const TnValor empresa = linha.ValorCampo("CODIGOEMPRESA");
    if (!empresa.EhNulo()) return empresa.ComoInteger();
  } catch (const std::exception&) {
    // a row without the column: the active company
  }
  return PegarEmpresaAtiva();
}

// The person's document of a digital card's row; nullopt for a paper card.
std::optional<TnDocumentoPessoaContrato> DocumentoDoCartaoDigital(const TnArgumentosExpressao& args,
                                                                  ITnLinhaExpressao& linha) {
  if (!ArgTemValor(args, 0) || ApararEspacos(ArgTexto(args, 1)) != "1") return std::nullopt;
  return DocumentoPessoaContrato(EmpresaDaChamada(args, linha), static_cast<int>(ArgInteiro(args, 0)));
}

TnValor CPFDoCartaoDigital(const TnArgumentosExpressao& args, ITnLinhaExpressao& linha) {
  const auto doc = DocumentoDoCartaoDigital(args, linha);
  return doc && !doc->cpf.empty() ? TnValor(doc->cpf) : TnValor();
}

TnValor EstadoDoCartaoDigital(const TnArgumentosExpressao& args, ITnLinhaExpressao& linha) {
  const auto doc = DocumentoDoCartaoDigital(args, linha);
  return doc && !doc->siglaEstado.empty() ? TnValor(doc->siglaEstado) : TnValor();
}

}  // namespace

std::optional<TnDocumentoPessoaContrato> DocumentoPessoaContrato(int codigoEmpresa, int codigoFuncContr) {
  auto ds = ExecutarSQL(
      "SELECT P.CPFFUNC, P.SIGLAESTADO FROM FUNCCONTRATO C JOIN FUNCPESSOA P ON "
      "P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA WHERE C.CODIGOEMPRESA = :E AND C.CODIGOFUNCCONTR = :C",
      {{"E", codigoEmpresa}, {"C", codigoFuncContr}}, 1);
  if (ds->IsEmpty()) return std::nullopt;
  TnDocumentoPessoaContrato doc;
  const std::string digitos = SomenteDigitos(ds->FieldByName("CPFFUNC").ComoString());
  if (!digitos.empty()) doc.cpf = PreencherEsquerda(digitos, kDigitosCPF);
  doc.siglaEstado = EmMaiusculas(ApararEspacos(ds->FieldByName("SIGLAESTADO").ComoString()));
  if (doc.siglaEstado == kSiglaEstadoExterior) doc.siglaEstado.clear();
  return doc;
}

void RegistrarFuncoesCTPSFolha() {
  FieldExpressionFunctions().RegisterFunction("BUSCACPF", CPFDoCartaoDigital);
  FieldExpressionFunctions().RegisterFunction("BUSCASIGLAESTADO", EstadoDoCartaoDigital);
}

void DesregistrarFuncoesCTPSFolha() {
  FieldExpressionFunctions().UnregisterFunction("BUSCACPF");
  FieldExpressionFunctions().UnregisterFunction("BUSCASIGLAESTADO");
}

}  // namespace payroll
