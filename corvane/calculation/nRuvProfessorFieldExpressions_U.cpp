#include "nRuvProfessorFieldExpressions_U.h"

#include <cstdint>
#include <string>

#include "corvane/frame/nSingleton_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTempoDecorrido_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/engine/nDadosRescisao_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kFormatoHorasEscala = "%hhh:%mm";

// The class type's contract in force (status 1 Ativo, 3 Baixa por
// Resilição or 5 Baixa Parcial) that ends with the latest termination
// holding the class type, or does not end, started on or before the
// termination: the latest such start, so that a second partial termination
// finds the row the first one opened.
constexpr const char* kCondicaoContratoProf =
    "F.CODIGOEMPRESA = :E AND F.CODIGOFUNCCONTR = :C AND F.CODIGOPROFTIPOAULA = :T AND F.STATUS IN (1, 3, 5) "
    "AND (F.DATAFINAL IS NULL OR F.DATAFINAL = (SELECT MAX(R.DATARESILICAO) FROM RESILICAO R "
    "JOIN RESILICAOITEM I ON I.CODIGOEMPRESA = R.CODIGOEMPRESA AND I.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR "
    "AND I.SEQ = R.SEQ WHERE R.CODIGOEMPRESA = F.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR "
    "AND I.CODIGOPROFTIPOAULA = F.CODIGOPROFTIPOAULA)) AND F.DATAINICIAL <= :D";

int InteiroProfessorFieldExpressions(const TnArgumentosExpressao& args, std::size_t i) {
  return InteiroDeTextoOuZero(ApararEspacos(ArgTexto(args, i)));
}

TnData DataProfessorFieldExpressions(const TnArgumentosExpressao& args, std::size_t i) {
  try {
    return ArgTemValor(args, i) ? ArgData(args, i) : TnData();
  } catch (const std::exception&) {
    return {};
  }
}

TnValor Vazio() { return TnValor(std::string()); }

template <TnValor (TnRuvProfessorFieldExpressions::*metodo)(const TnArgumentosExpressao&)>
TnFuncaoExpressao Ligada() {
  return [](const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
    const auto instancia = TnSingleton<TnRuvProfessorFieldExpressions>::GetInstance();
    return ((*instancia).*metodo)(args);
  };
}

void RegistrarFuncoes() {
  FieldExpressionFunctions().RegisterFunction("DATAINICIALTIPOAULA",
                                              Ligada<&TnRuvProfessorFieldExpressions::DataInicialTipoAula>());
  FieldExpressionFunctions().RegisterFunction("AJUSTARDIASTRAB",
                                              Ligada<&TnRuvProfessorFieldExpressions::AjustarDiasTrab>());
  FieldExpressionFunctions().RegisterFunction("NUMEROHORASESCALA",
                                              Ligada<&TnRuvProfessorFieldExpressions::NumeroHorasEscala>());
  FieldExpressionFunctions().RegisterFunction("BUSCASEQUENCIAEVMOVIM",
                                              Ligada<&TnRuvProfessorFieldExpressions::BuscaSequenciaEvMovim>());
}

}  // namespace

TnValor TnRuvProfessorFieldExpressions::AjustarDiasTrab(const TnArgumentosExpressao& args) {
  const int empresa = InteiroProfessorFieldExpressions(args, 0), contrato = InteiroProfessorFieldExpressions(args, 1);
  if (empresa == 0 || contrato == 0) return Vazio();
  const TnData rescisao = DataProfessorFieldExpressions(args, 2);
  // Nothing to propose before the date: a proposal made without it would
  // stay once the date is typed.
  if (rescisao.EhZero()) return Vazio();
  const TnData admissao = payroll::PegarDataAdmFunc(empresa, contrato);
  TnData inicio;
  if (!rescisao.EhZero() && !admissao.EhZero())
    inicio = payroll::CalcularDataInicialRescisao(empresa, contrato, rescisao, admissao).inicio;
  // The termination's own worked-days rule, without the weekly rest.
  return TnValor(
      static_cast<std::int32_t>(payroll::DiasTrabalhadosRescisao(inicio, rescisao, admissao, payroll::PegarPgtoDemMens())));
}

TnValor TnRuvProfessorFieldExpressions::DataInicialTipoAula(const TnArgumentosExpressao& args) {
  const int empresa = InteiroProfessorFieldExpressions(args, 0), contrato = InteiroProfessorFieldExpressions(args, 1), tipoAula = InteiroProfessorFieldExpressions(args, 2),
            seq = InteiroProfessorFieldExpressions(args, 3);
  if (tipoAula <= 0) return TnValor(DataInicialSemTipoAula());
  const TnValor rescisao = PegarValorCampo("RESILICAO", "DATARESILICAO",
                                           "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND SEQ = :S",
                                           {{"E", empresa}, {"C", contrato}, {"S", seq}});
  if (rescisao.EhNulo()) return {};
  return PegarValorCampo("FUNCCONTRATOPROF F", "MAX(F.DATAINICIAL)", kCondicaoContratoProf,
                         {{"E", empresa}, {"C", contrato}, {"T", tipoAula}, {"D", rescisao}});
}

TnValor TnRuvProfessorFieldExpressions::NumeroHorasEscala(const TnArgumentosExpressao& args) {
  if (!ParamsTemValor(args)) return Vazio();
  const std::optional<std::int64_t> minutos = MinutosHorarioEscalaProf(InteiroProfessorFieldExpressions(args, 0));
  if (!minutos) return Vazio();
  return TnValor(MinutosParaHoras(*minutos, kFormatoHorasEscala));
}

std::optional<std::int64_t> MinutosHorarioEscalaProf(int codigoHorario) {
  auto ds = ExecutarSQL("SELECT NUMEROHORAS FROM HORARIODETALHE WHERE CODIGOHORARIO = :H ORDER BY SEQ",
                        {{"H", codigoHorario}});
  ds->First();
  if (ds->Eof() || ds->FieldByName("NUMEROHORAS").EhNulo()) return std::nullopt;
  return ds->FieldByName("NUMEROHORAS").ComoInt64();
}

TnValor TnRuvProfessorFieldExpressions::BuscaSequenciaEvMovim(const TnArgumentosExpressao& args) {
  if (!ParamsTemValor(args)) return Vazio();
  return TnValor(PegarProximoCodigoSomente(
      "RESILICAOMOVIM", "SEQEV", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND SEQ = :S AND CODIGOEVENTO = :V",
      {{"E", InteiroProfessorFieldExpressions(args, 0)}, {"C", InteiroProfessorFieldExpressions(args, 1)}, {"S", InteiroProfessorFieldExpressions(args, 2)}, {"V", InteiroProfessorFieldExpressions(args, 3)}}, 1,
      32767));
}

}  // namespace corvane

namespace nRuvProfessorFieldExpressions_U {
namespace {
// Shut-down leaves the functions registered.
const fw::TnUnidadeModulo kUnidade({.aoIniciar = corvane::RegistrarFuncoes});
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvProfessorFieldExpressions_U
