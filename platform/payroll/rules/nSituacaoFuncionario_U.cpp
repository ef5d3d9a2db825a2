#include "nSituacaoFuncionario_U.h"

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr const char* kTextoContrato =
    "SELECT C.DATADEM FROM FUNCCONTRATO C WHERE C.CODIGOEMPRESA = :E AND C.CODIGOFUNCCONTR = :C";
// The leave in force on the day: started on or before it, not ended before it
// (without an end date it goes on); the latest start first.
constexpr const char* kTextoAfastamento =
    "SELECT A.DATAAFAST, A.CODIGOSIT, S.DESCRSIT FROM AFASTAMENTO A LEFT JOIN SITUACAO S ON S.CODIGOSIT = A.CODIGOSIT "
    "WHERE A.CODIGOEMPRESA = :E AND A.CODIGOFUNCCONTR = :C AND A.DATAAFAST <= :D "
    "AND (A.DATATERMINO IS NULL OR A.DATATERMINO >= :D) ORDER BY A.DATAAFAST DESC, A.SEQ DESC";

}  // namespace

TnSituacaoFuncionario PegarSituacaoFuncionario(int codigoEmpresa, int codigoFuncContr, TnData dia) {
  if (dia.EhZero()) dia = TnData::Hoje();
  const TnParametros chave{{"E", codigoEmpresa}, {"C", codigoFuncContr}};
  auto contrato = ExecutarSQL(kTextoContrato, chave, 1);
  if (contrato->IsEmpty()) return {};
  const TnField& dataDem = contrato->FieldByName("DATADEM");
  if (!dataDem.EhNulo()) {
    const TnData demissao = dataDem.ComoData();
    if (demissao <= dia) return {"Demitido em " + demissao.ParaTextoBR(), kCorSituacaoDemitido};
    return {"Demissão em " + demissao.ParaTextoBR(), kCorSituacaoAvisoPrevio};
  }
  auto afastamento = ExecutarSQL(kTextoAfastamento, {{"E", codigoEmpresa}, {"C", codigoFuncContr}, {"D", dia}}, 1);
  if (!afastamento->IsEmpty()) {
    const TnField& descricao = afastamento->FieldByName("DESCRSIT");
    return {descricao.EhNulo() ? std::string("Afastado") : descricao.ComoString(), kCorSituacaoAfastado};
  }
  return {};
}

TnInformacaoLabelFunc PegarInformacaoLabelFunc(int codigoEmpresa, int codigoFuncContr) {
  TnInformacaoLabelFunc r;
  auto contrato = ExecutarSQL("SELECT C.DATAADM FROM FUNCCONTRATO C WHERE C.CODIGOEMPRESA = :E AND C.CODIGOFUNCCONTR = :C",
                              {{"E", codigoEmpresa}, {"C", codigoFuncContr}}, 1);
  if (contrato->IsEmpty()) return r;
  if (!contrato->Fields(0).EhNulo()) r.dataAdm = contrato->Fields(0).ComoData();
  const TnSituacaoFuncionario situacao = PegarSituacaoFuncionario(codigoEmpresa, codigoFuncContr);
  r.situacao = situacao.texto.empty() ? std::string("Normal") : situacao.texto;
  r.cor = situacao.cor;
  return r;
}

TnSituacaoNoDia PegarSituacaoNoDia(int codigoEmpresa, int codigoFuncContr, TnData dia) {
  if (dia.EhZero()) dia = TnData::Hoje();
  auto afastamento = ExecutarSQL(kTextoAfastamento, {{"E", codigoEmpresa}, {"C", codigoFuncContr}, {"D", dia}}, 1);
  TnSituacaoNoDia situacao;
  if (!afastamento->IsEmpty() && !afastamento->FieldByName("CODIGOSIT").EhNulo()) {
    situacao.codigo = afastamento->FieldByName("CODIGOSIT").ComoInteger();
    const TnField& descricao = afastamento->FieldByName("DESCRSIT");
    if (!descricao.EhNulo()) situacao.descricao = descricao.ComoString();
    return situacao;
  }
  auto trabalhando = ExecutarSQL("SELECT DESCRSIT FROM SITUACAO WHERE CODIGOSIT = :S", {{"S", situacao.codigo}}, 1);
  if (!trabalhando->IsEmpty() && !trabalhando->FieldByName("DESCRSIT").EhNulo())
    situacao.descricao = trabalhando->FieldByName("DESCRSIT").ComoString();
  return situacao;
}

std::string NomeCorSituacao(int cor) {
  switch (cor) {
    case kCorSituacaoAfastado: return "maroon";
    case kCorSituacaoDemitido: return "red";
    case kCorSituacaoAvisoPrevio: return "teal";
    default: return "blue";
  }
}

}  // namespace payroll
