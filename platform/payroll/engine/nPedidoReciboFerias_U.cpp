#include "nPedidoReciboFerias_U.h"

#include "nCalculoFolha_U.h"
#include "nUtilCalculo_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace payroll {

using namespace fw;

void PrepararRequisicaoRecibo(TnRequisicaoCalculo& r, const TnReciboCalculo& recibo) {
  r.TipoCalculo = recibo.tipoRecibo == 2 ? kTipoCalculoFeriasColetivas : kTipoCalculoFerias;
  r.IndicadorA = r.IndicadorB = true;
  r.Competencia = recibo.inicioFerias.EhZero() ? recibo.inicioFerias : recibo.inicioFerias.InicioDoMes();
  r.DataInicial = recibo.inicioFerias;
  r.DataFinal = recibo.fimFerias;
  r.DataPgto = r.DataPgtoCalculo = recibo.dataPgto;
  r.Empresas = std::to_string(recibo.empresa);
  r.Contratos = std::to_string(recibo.contrato);
  r.TextoA.clear();
  r.TextoB.clear();
  r.TextoC.clear();
  r.TextoD.clear();
  r.ValorA = 0;
  r.SeqRecibo = recibo.seq;
  r.Descricao = kDescricaoCalculoFerias;
  r.IndicadorC = true;
  r.IndicadorD = false;
  r.IntegrarMensal = false;
}

TnReciboCalculo LerReciboCalculo(TnDMConexao& conexao, int empresa, int contrato, TnData inicioFerias, int seq) {
  auto ds = conexao.Abrir(
      "SELECT TIPORECIBO, DATAFINALFERIAS, DATAPGTO FROM RECIBOFERIAS WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = "
      ":C AND DATAINICIALFERIAS = :I AND SEQRECIBOFERIAS = :S",
      {{"E", empresa}, {"C", contrato}, {"I", inicioFerias}, {"S", seq}});
  if (ds->Eof())
    throw EnCalculoFolha("Recibo de férias do contrato " + std::to_string(contrato) + " com início em " +
                         inicioFerias.ParaTextoBR() + " não cadastrado na empresa " + std::to_string(empresa) + ".");
  auto data = [&](const char* campo) {
    const TnField& f = ds->FieldByName(campo);
    return f.EhNulo() ? TnData() : f.ComoData();
  };
  return {.empresa = empresa,
          .contrato = contrato,
          .tipoRecibo = ds->FieldByName("TIPORECIBO").ComoInteger(),
          .inicioFerias = inicioFerias,
          .fimFerias = data("DATAFINALFERIAS"),
          .dataPgto = data("DATAPGTO"),
          .seq = seq};
}

}  // namespace payroll
