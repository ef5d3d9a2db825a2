#include "nFuncoesLeiauteESocial_U.h"

#include <algorithm>
#include <stdexcept>

#include "nESocialCfg_U.h"
#include "nFatorRiscoESocial_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

TnValor EhLeiauteSimplificado(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  if (!ArgTemValor(args, 0)) return TnValor(false);
  return TnValor(TneSocialUtil::EhLeiauteSimplicado01_00_00(static_cast<int>(ArgInteiro(args, 0))));
}

TnValor EhLeiauteSimplificado0102(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  if (!ArgTemValor(args, 0)) return TnValor(false);
  const int empresa = static_cast<int>(ArgInteiro(args, 0));
  const TnData data = ArgTemValor(args, 1) ? ArgData(args, 1) : TnData::Hoje();
  return TnValor(TneSocialUtil::ConferirVersaoLeiaute(empresa, TneSocialVersaoLeiaute::nvlS01_02_00) &&
                 data >= PegarDataCompetenciaValida(empresa));
}

// LEIAUTESIMPLIFICADONT062022(company[, date]).
TnValor LeiauteSimplificadoNT062022(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  if (!ArgTemValor(args, 0)) return TnValor(false);
  try {
    const int empresa = static_cast<int>(ArgInteiro(args, 0));
    if (args.size() < 2) return TnValor(TneSocialUtil::EhLeiauteSimplicado01_00_00_NT_06_2022(empresa));
    const auto data = TnDataHora::Ler(ArgTexto(args, 1));
    return TnValor(data.has_value() && LeiauteSimplificadoNT062022NaData(empresa, data->Data()));
  } catch (const EConvertError&) {
    return TnValor(false);
  }
}

TnValor TransacaoContratoVazio(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  try {
    if (ArgTemValor(args, 0) && ArgBooleano(args, 0)) return TnValor(true);
    if (!ArgTemValor(args, 1) || !ArgTemValor(args, 2)) return TnValor(false);
    return TnValor(ContratoSemAdmissaoESocial(static_cast<int>(ArgInteiro(args, 1)),
                                              static_cast<int>(ArgInteiro(args, 2))));
  } catch (const EConvertError&) {
    return TnValor(false);
  }
}

// The exclusion of the S-1250 determination is told from the S-1.2 layout's
// first competence on.
TnValor FuncHabilitaIndExcApurS1250(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  if (!ArgTemValor(args, 0)) return TnValor(false);
  try {
    return TnValor(bookkeeping::HabilitaIndExcApurS1250(ArgData(args, 0)));
  } catch (const EConvertError&) {
    return TnValor(false);
  }
}

// A global parameter of the user's context by name ("gCodigoEmpresa"); a
// parameter not set is the empty text. Without a name or a user context the
// value cannot be looked up, and the expression is told so.
TnValor PegaExternalVar(const TnArgumentosExpressao& args, ITnLinhaExpressao& linha) {
  static constexpr const char* kErro = "Erro ao buscar valor externo PEGAEXTERNALVAR";
  if (!ArgTemValor(args, 0)) throw std::runtime_error(kErro);
  TnContextoHost* contexto = linha.ContextoHost();
  if (!contexto) contexto = TnContextoHost::AtualOuNulo();
  if (!contexto) throw std::runtime_error(kErro);
  try {
    return TnValor(contexto->PegarValorExternalVar(ApararEspacos(ArgTexto(args, 0))));
  } catch (const std::exception&) {
    throw std::runtime_error(kErro);
  }
}

// CONFERIRVERSAOLEIAUTE(company, date | -1, version): the company on that
// layout version or a later one, today (-1) or on the date.
TnValor ConferirVersaoLeiauteExpr(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  if (!ArgTemValor(args, 0) || !ArgTemValor(args, 2)) return TnValor(false);
  const int empresa = static_cast<int>(ArgInteiro(args, 0));
  TneSocialVersaoLeiaute versao;
  try {
    versao = VersaoLeiauteDeValor(static_cast<int>(ArgInteiro(args, 2)));
  } catch (const EConvertError&) {
    return TnValor(false);  // a code outside the enumeration is no layout the company is on
  }
  if (!ArgTemValor(args, 1) || ArgTexto(args, 1) == "-1")
    return TnValor(TneSocialUtil::ConferirVersaoLeiaute(empresa, versao));
  const auto inicio = eSocialRuv().InicioConfiguracaoLeiaute(empresa, versao);
  return TnValor(inicio.has_value() && ArgData(args, 1) >= *inicio);
}

// VALIDARDATACONVIVENCIAPROCTRAB(company): true while the company is not on
// the layout S-1.2 (and for an empty company), the columns of the old
// layout then still shown.
TnValor ValidarDataConvivenciaProcTrab(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  if (!ArgTemValor(args, 0) || ApararEspacos(ArgTexto(args, 0)).empty()) return TnValor(true);
  return TnValor(!TneSocialUtil::EhLeiauteSimplificado01_02_00(InteiroDeTextoOuZero(ApararEspacos(ArgTexto(args, 0)))));
}

// OBRIGADESCRICAOFATORRISCO(code): the S-2240 requires the agent's description.
TnValor ObrigaDescricaoFatorRisco(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  if (!ArgTemValor(args, 0)) return TnValor(false);
  return TnValor(DescricaoFatorRiscoObrigatoria(ArgTexto(args, 0)));
}

TnValor HrsTrabInterRequired(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  if (!ArgTemValor(args, 0)) return TnValor(false);
  return TnValor(HorasTrabalhadasIntermitenteExigidas(static_cast<int>(ArgInteiro(args, 0))));
}

}  // namespace

bool HorasTrabalhadasIntermitenteExigidas(int empresa) {
  auto cfg = ExecutarSQL("SELECT CLASSIFTRIB FROM ESOCIALCFG WHERE CODIGOEMPRESA = :E AND DATAINICIAL <= :HOJE ORDER BY "
                         "DATAINICIAL DESC",
                         {{"E", empresa}, {"HOJE", TnData::Hoje()}}, 1);
  return !cfg->IsEmpty() && !cfg->Fields(0).EhNulo() && cfg->Fields(0).ComoInteger() == kClassifTribHorasIntermitente;
}

bool HabilitaIndExcApurS1250(TnData compet) {
  return !compet.EhZero() && compet.InicioDoMes() >= InicioLeiauteS0102().InicioDoMes();
}

bool ContratoSemAdmissaoESocial(int empresa, int contrato) {
  if (!TnDicionario::Instancia()->Tabela("ESOCIALTRANSACAO")) return true;
  auto comDados = [](const char* tabela) {
    return std::string("EXISTS (SELECT 1 FROM ") + tabela +
           " D WHERE D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO "
           "AND D.CODIGOFUNCCONTR = :CONTRATO)";
  };
  return !PegarTemRegistro("ESOCIALTRANSACAO T", "T.CODIGOESOCIALTRANSACAO",
                           "T.CODIGOEMPRESA = :EMPRESA AND T.STATUS NOT IN (2, 5, 9, 13) AND (" +
                               comDados("ESOCIALDADOSS2200") + " OR " + comDados("ESOCIALDADOSS2300") + ")",
                           {{"EMPRESA", empresa}, {"CONTRATO", contrato}});
}

TnData InicioRegrasNT062022() { return TnData::DeAnoMesDia(2023, 1, 16); }

bool LeiauteSimplificadoNT062022NaData(int empresa, TnData data) {
  return TneSocialUtil::EhLeiauteSimplicado01_00_00_NT_06_2022(empresa) && !data.EhZero() &&
         data >= InicioRegrasNT062022();
}

TnData InicioLeiauteS0102() { return TnData::DeAnoMesDia(2024, 1, 20); }

TnData PegarDataCompetenciaValida(int codigoEmpresa) {
  const auto inicio = eSocialRuv().InicioConfiguracaoLeiaute(codigoEmpresa, TneSocialVersaoLeiaute::nvlS01_02_00);
  if (!inicio) return TnData();
  return std::max(*inicio, InicioLeiauteS0102());
}

void RegistrarFuncoesLeiauteESocial() {
  FieldExpressionFunctions().RegisterFunction("EHLEIAUTESIMPLIFICADOESOCIAL", EhLeiauteSimplificado);
  FieldExpressionFunctions().RegisterFunction("EHLEIAUTESIMPLIFICADOESOCIAL_01_02", EhLeiauteSimplificado0102);
  FieldExpressionFunctions().RegisterFunction("TRANSACAOCONTRATOVAZIO", TransacaoContratoVazio);
  FieldExpressionFunctions().RegisterFunction("HABILITAINDEXCAPURS1250", FuncHabilitaIndExcApurS1250);
  FieldExpressionFunctions().RegisterFunction("PEGAEXTERNALVAR", PegaExternalVar);
  FieldExpressionFunctions().RegisterFunction("CONFERIRVERSAOLEIAUTE", ConferirVersaoLeiauteExpr);
  FieldExpressionFunctions().RegisterFunction("HRSTRABINTERREQUIRED", HrsTrabInterRequired);
  FieldExpressionFunctions().RegisterFunction("LEIAUTESIMPLIFICADONT062022", LeiauteSimplificadoNT062022);
  FieldExpressionFunctions().RegisterFunction("VALIDARDATACONVIVENCIAPROCTRAB", ValidarDataConvivenciaProcTrab);
  FieldExpressionFunctions().RegisterFunction("OBRIGADESCRICAOFATORRISCO", ObrigaDescricaoFatorRisco);
}

}  // namespace bookkeeping
