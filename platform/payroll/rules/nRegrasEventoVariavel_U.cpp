#include "nRegrasEventoVariavel_U.h"

#include <cstdio>
#include <memory>
#include <optional>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace payroll {

using namespace fw;

namespace {

struct TnDatasPeriodo {
  TnData compet;
  TnData pagamento;
};

std::optional<TnDatasPeriodo> DatasPeriodo(int empresa, int periodo) {
  auto ds = ExecutarSQL(
      "SELECT COMPET, DATAPGTO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
      {{"E", empresa}, {"P", periodo}});
  std::optional<TnDatasPeriodo> datas;
  if (!ds->IsEmpty()) {
    const auto data = [&](const char* c) { return ds->FieldByName(c).EhNulo() ? TnData() : ds->FieldByName(c).ComoData(); };
    datas = TnDatasPeriodo{data("COMPET"), data("DATAPGTO")};
  }
  DestruirSQL(ds);
  return datas;
}

int Trimestre(TnData d) { return (d.Mes() - 1) / 3; }

}  // namespace

bool ExisteHistoricoRateiroNoPeriodo(int codigoEmpresa, int codigoPerCalculo, int codigoFuncContr, int codigoOutEmp) {
  if (codigoOutEmp == 0) return false;
  const auto datas = DatasPeriodo(codigoEmpresa, codigoPerCalculo);
  if (!datas || datas->compet.EhZero()) return false;
  return PegarTemRegistro("FUNCOUTRAEMP", "CODIGOOUTEMP",
                          "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND CODIGOOUTEMP = :O AND "
                          "DATAINICIAL <= :F AND DATAFINAL >= :I",
                          {{"E", codigoEmpresa},
                           {"C", codigoFuncContr},
                           {"O", codigoOutEmp},
                           {"I", datas->compet.InicioDoMes()},
                           {"F", datas->compet.FimDoMes()}});
}

void ChecarOutraEmpresaObra(int codigoEmpresa, int codigoPerCalculo, int codigoFuncContr, int codigoOutEmp) {
  if (codigoOutEmp == 0) return;
  const TnValor tipo = PegarValorCampo("OUTRAEMPEMP", "TIPOOUTEMP", "CODIGOEMPRESA = :E AND CODIGOOUTEMP = :O",
                                       {{"E", codigoEmpresa}, {"O", codigoOutEmp}});
  if (tipo.EhNulo() || tipo.ComoInteger() != kTipoOutEmpObras) return;
  if (!ExisteHistoricoRateiroNoPeriodo(codigoEmpresa, codigoPerCalculo, codigoFuncContr, codigoOutEmp))
    throw EnField("CODIGOOUTEMP", kMsgOutraEmpresaObraSemLocacao);
}

bool ExisteCreditoTrabalhadorFuncContrato(int codigoEmpresa, int codigoFuncContr, int codigoPerCalculo,
                                          TnData competencia) {
  if (competencia.EhZero()) {
    const auto datas = DatasPeriodo(codigoEmpresa, codigoPerCalculo);
    if (!datas || datas->compet.EhZero()) return false;
    competencia = datas->compet;
  }
  return PegarTemRegistro(
      "VALEPARCELA P JOIN VALE V ON V.CODIGOEMPRESA = P.CODIGOEMPRESA AND V.CODIGOFUNCCONTR = P.CODIGOFUNCCONTR AND "
      "V.DATAVALE = P.DATAVALE AND V.SEQ = P.SEQ JOIN TIPOVALE T ON T.CODIGOTIPOVALE = V.CODIGOTIPOVALE",
      "P.COMPET",
      "P.CODIGOEMPRESA = :E AND P.CODIGOFUNCCONTR = :C AND P.COMPET >= :I AND P.COMPET <= :F AND "
      "(T.TPDESC = :T OR V.EHECONSIGNADO = 1)",
      {{"E", codigoEmpresa},
       {"C", codigoFuncContr},
       {"I", competencia.InicioDoMes()},
       {"F", competencia.FimDoMes()},
       {"T", kTpDescCreditoTrabalhador}});
}

bool EhEstruturaPLR(std::string_view codigoEstrut) {
  const std::string_view raiz = kEstruturaPLR;
  return codigoEstrut == raiz || (codigoEstrut.size() > raiz.size() && codigoEstrut.starts_with(raiz) &&
                                  codigoEstrut[raiz.size()] == '.');
}

void ValidarEventosVariaveisPLR(const std::string& codigoEstrut, int codigoEmpresa, int codigoFuncContr,
                                int codigoPerCalculo) {
  if (!EhEstruturaPLR(codigoEstrut)) return;
  const auto datas = DatasPeriodo(codigoEmpresa, codigoPerCalculo);
  if (!datas || datas->pagamento.EhZero()) return;
  const TnData pagamento = datas->pagamento;
  auto outros = ExecutarSQL(
      "SELECT DISTINCT P.CODIGOPERCALCULO, P.DATAPGTO FROM EVENTOVARIAVEL V "
      "JOIN EVENTO E ON E.CODIGOEVENTO = V.CODIGOEVENTO "
      "JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = V.CODIGOEMPRESA AND P.CODIGOPERCALCULO = V.CODIGOPERCALCULO "
      "WHERE V.CODIGOEMPRESA = :E AND V.CODIGOFUNCCONTR = :C AND V.CODIGOPERCALCULO <> :P AND "
      "(E.CODIGOESTRUT = :S OR E.CODIGOESTRUT LIKE :L) AND P.DATAPGTO >= :I AND P.DATAPGTO <= :F "
      "ORDER BY P.DATAPGTO, P.CODIGOPERCALCULO",
      {{"E", codigoEmpresa},
       {"C", codigoFuncContr},
       {"P", codigoPerCalculo},
       {"S", kEstruturaPLR},
       {"L", std::string(kEstruturaPLR) + ".%"},
       {"I", TnData::DeAnoMesDia(pagamento.Ano(), 1, 1)},
       {"F", TnData::DeAnoMesDia(pagamento.Ano(), 12, 31)}});
  std::string periodos;
  int quantos = 0;
  std::optional<std::string> mesmoTrimestre;
  for (outros->First(); !outros->Eof(); outros->Next()) {
    const int codigo = outros->FieldByName("CODIGOPERCALCULO").ComoInteger();
    const TnData data = outros->FieldByName("DATAPGTO").ComoData();
    if (!mesmoTrimestre && Trimestre(data) == Trimestre(pagamento)) {
      char texto[400];
      std::snprintf(texto, sizeof texto, kMsgPLRMesmoTrimestre, codigo, data.ParaTextoBR().c_str());
      mesmoTrimestre = texto;
    }
    periodos += (periodos.empty() ? "" : ", ") + std::to_string(codigo);
    ++quantos;
  }
  DestruirSQL(outros);
  if (quantos >= 2) {
    char texto[400];
    std::snprintf(texto, sizeof texto, kMsgPLRDuasVezesNoAno, pagamento.Ano(), periodos.c_str());
    throw EnField("CODIGOEVENTO", texto);
  }
  if (mesmoTrimestre) throw EnField("CODIGOEVENTO", *mesmoTrimestre);
}

bool ConfirmarLctoEvVariavelPerCalcSuperior(int codigoEmpresa, int codigoPerCalculo) {
  const auto datas = DatasPeriodo(codigoEmpresa, codigoPerCalculo);
  if (!datas || datas->pagamento.EhZero()) return true;
  auto superior = ExecutarSQL(
      "SELECT P.CODIGOPERCALCULO, P.DATAPGTO FROM PERIODOCALCULO P WHERE P.CODIGOEMPRESA = :E AND "
      "P.CODIGOPERCALCULO <> :P AND P.DATAPGTO > :D AND EXISTS (SELECT 1 FROM FUNCPERCALCULO F WHERE "
      "F.CODIGOEMPRESA = P.CODIGOEMPRESA AND F.CODIGOPERCALCULO = P.CODIGOPERCALCULO) "
      "ORDER BY P.DATAPGTO DESC, P.CODIGOPERCALCULO",
      {{"E", codigoEmpresa}, {"P", codigoPerCalculo}, {"D", datas->pagamento}});
  if (superior->IsEmpty()) {
    DestruirSQL(superior);
    return true;
  }
  char texto[400];
  std::snprintf(texto, sizeof texto, kPerguntaPeriodoSuperior, superior->FieldByName("CODIGOPERCALCULO").ComoInteger(),
                superior->FieldByName("DATAPGTO").ComoData().ParaTextoBR().c_str());
  DestruirSQL(superior);
  return nMessageDlg(texto, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) == 0;
}

}  // namespace payroll
