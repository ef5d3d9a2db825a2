#include "nFuncoesLancamentoEvento_U.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "nRuvOEventosFixoVariavel_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nFuncoesConsultaFolha_U.h"
#include "platform/payroll/rules/nRegrasHistorico_U.h"
#include "platform/payroll/rules/nRegrasLancamento_U.h"
#include "platform/payroll/rules/nRuvUtilEventoCodBenef_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

std::optional<int> EventoDoArgumento(const TnArgumentosExpressao& args) {
  if (!ArgTemValor(args, 0)) return std::nullopt;
  return static_cast<int>(ArgInteiro(args, 0));
}

// A fixed-entry screen's rows take procedure 75 by reference.
TnCamposEntrada CamposDaLinha(const TnArgumentosExpressao& args, const ITnLinhaExpressao& linha) {
  return DecidirCamposEntradaEvento(EventoDoArgumento(args), EhModuloEventoFixo(linha.Modulo()));
}

TnValor VerificaCampoReferencia(const TnArgumentosExpressao& args, ITnLinhaExpressao& linha) {
  return TnValor(CamposDaLinha(args, linha).referenciaAtivo);
}

TnValor VerificaCampoValor(const TnArgumentosExpressao& args, ITnLinhaExpressao& linha) {
  return TnValor(CamposDaLinha(args, linha).valorAtivo);
}

TnValor EstruturaUsaCodBenef(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  const std::optional<int> evento = EventoDoArgumento(args);
  return TnValor(evento && EventoUsaCodigoBenef(*evento));
}

// Null without the item (or without its procedure).
TnValor ProcedEvento(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  const std::optional<int> evento = EventoDoArgumento(args);
  return evento ? PegarValorCampo("EVENTO", "CODIGOPROCED", "CODIGOEVENTO = :E", {{"E", *evento}}) : TnValor();
}

// The column is checked against the declared table: the name never reaches
// the statement unless PERIODOCALCULO has it.
TnValor PegarValorPeriodoCalculo(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  if (!ArgTemValor(args, 0) || !ArgTemValor(args, 1)) return TnValor();
  std::string coluna = ArgTexto(args, 2);
  if (coluna.size() > 4 && IguaisSemCaixa(coluna.substr(0, 4), "FLD_")) coluna = coluna.substr(4);
  const TnColunaDef* def = TnDicionario::Instancia()->PegarTabela("PERIODOCALCULO").Coluna(coluna);
  if (!def) throw std::invalid_argument("PEGARVALORPERIODOCALCULO: coluna desconhecida \"" + ArgTexto(args, 2) + "\"");
  return PegarValorCampo("PERIODOCALCULO", def->nome, "CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
                         {{"E", ArgInteiro(args, 0)}, {"P", ArgInteiro(args, 1)}});
}

TnValor UtilCalcProf(const TnArgumentosExpressao&, ITnLinhaExpressao&) {
  return TnValor(ApararEspacos(PegarValorExternalVar("gUtilCalcProf")) == "1");
}

// The contract is calculated as a teacher's (company, contract).
TnValor EhProfessor(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  if (!ArgTemValor(args, 0) || !ArgTemValor(args, 1)) return TnValor(false);
  return TnValor(FormaCalculoFuncEhProfessor(static_cast<int>(ArgInteiro(args, 0)), static_cast<int>(ArgInteiro(args, 1))));
}

const std::pair<const char*, TnValor (*)(const TnArgumentosExpressao&, ITnLinhaExpressao&)> kFuncoes[] = {
    {"VERIFICACAMPOREFERENCIA", VerificaCampoReferencia},
    {"VERIFICACAMPOVALOR", VerificaCampoValor},
    {"ESTRUTURAUSACODBENEF", EstruturaUsaCodBenef},
    {"EVENTOCODIGOBENEFI", EstruturaUsaCodBenef},
    {"PROCEDEVENTO", ProcedEvento},
    {"PEGARVALORPERIODOCALCULO", PegarValorPeriodoCalculo},
    {"UTILCALCPROF", UtilCalcProf},
    {"EHPROFESSOR", EhProfessor}};

}  // namespace

void RegistrarFuncoesLancamentoEvento() {
  RegistrarFuncoesConsultaFolha();
  for (const auto& [nome, funcao] : kFuncoes) FieldExpressionFunctions().RegisterFunction(nome, funcao);
}

void DesregistrarFuncoesLancamentoEvento() {
  for (const auto& [nome, funcao] : kFuncoes) FieldExpressionFunctions().UnregisterFunction(nome);
}

}  // namespace corvane
