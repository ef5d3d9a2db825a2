#include "nRegrasResilicao_U.h"

#include <stdexcept>

#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace payroll {

using namespace fw;

namespace {

TnDMConexao& Con() { return TnContextoHost::Atual().Conexao(); }

constexpr const char* kChaveTipoAula =
    " WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND CODIGOPROFTIPOAULA = :T AND DATAINICIAL = :I";

}  // namespace

void GravarResilicao(const TnGravacaoResilicao& g) {
  const bool resta = g.minutosDiurnos + g.minutosNoturnos > 0;
  TnDMConexao& con = Con();
  con.StartTransaction(1);
  try {
    con.Executar(std::string("UPDATE FUNCCONTRATOPROF SET DATAFINAL = :D, STATUS = :S") + kChaveTipoAula,
                 {{"D", g.data},
                  {"S", resta ? kStatusProfResilicaoParcial : kStatusProfResilicaoTotal},
                  {"E", g.empresa},
                  {"C", g.contrato},
                  {"T", g.tipoAula},
                  {"I", g.inicial}});
    if (resta)
      con.Executar(
          "INSERT INTO FUNCCONTRATOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPROFTIPOAULA, DATAINICIAL, "
          "QTDEHORADIURNA, QTDEHORANOTURNA, CODIGOMOTIVO, INDICESEMANAL, INDICEDSR, AFASTESCALA, STATUS, ORIGEMDADO, "
          "CODIGOUSUARIO, DATAHORALCTO) VALUES (:E, :C, :T, :I, :HD, :HN, :M, CAST(:IS AS NUMERIC(18,3)), "
          "CAST(:ID AS NUMERIC(18,3)), :A, :S, 1, :U, :DH)",
          {{"E", g.empresa},
           {"C", g.contrato},
           {"T", g.tipoAula},
           {"I", g.data.SomarDias(1)},
           {"HD", g.minutosDiurnos},
           {"HN", g.minutosNoturnos},
           {"M", g.motivo},
           {"IS", g.indiceSemanal.ParaTexto()},
           {"ID", g.indiceDSR.ParaTexto()},
           {"A", g.afastEscala.empty() ? std::string("0") : g.afastEscala},
           {"S", kStatusProfResilicaoAtivo},
           {"U", PegarCodigoUsuario()},
           {"DH", TnDataHora::Agora()}});
    con.Commit(1);
  } catch (...) {
    con.RollBack(1);
    throw;
  }
}

void DesfazerResilicao(int empresa, int contrato, int tipoAula, TnData data, TnData inicial) {
  TnDMConexao& con = Con();
  con.StartTransaction(1);
  try {
    con.Executar(std::string("DELETE FROM FUNCCONTRATOPROF") + kChaveTipoAula + " AND ORIGEMDADO = 1",
                 {{"E", empresa}, {"C", contrato}, {"T", tipoAula}, {"I", data.SomarDias(1)}});
    con.Executar(std::string("UPDATE FUNCCONTRATOPROF SET DATAFINAL = NULL, STATUS = :S") + kChaveTipoAula +
                     " AND DATAFINAL = :D",
                 {{"S", kStatusProfResilicaoAtivo},
                  {"E", empresa},
                  {"C", contrato},
                  {"T", tipoAula},
                  {"I", inicial},
                  {"D", data}});
    con.Commit(1);
  } catch (...) {
    con.RollBack(1);
    throw;
  }
}

bool ExisteCalculoProfSuperiorADataResilicao(int empresa, TnData data) {
  if (empresa <= 0 || data.EhZero()) return false;
  return PegarTemRegistro(Con(), "PERIODOCALCULO P", "P.CODIGOPERCALCULO",
                          "P.CODIGOEMPRESA = :E AND P.COMPET >= :D AND EXISTS (SELECT 1 FROM CALCULOPROF C WHERE "
                          "C.CODIGOEMPRESA = P.CODIGOEMPRESA AND C.CODIGOPERCALCULO = P.CODIGOPERCALCULO)",
                          {{"E", empresa}, {"D", data.InicioDoMes().SomarMeses(1)}});
}

void ExibirMensagemExisteCompetSuperiorCalculada() { nShowMessage(kMsgExisteCompetSuperiorCalculada); }

void ChecarCalculoProfSuperiorResilicao(int empresa, TnData data) {
  if (!ExisteCalculoProfSuperiorADataResilicao(empresa, data)) return;
  ExibirMensagemExisteCompetSuperiorCalculada();
  if (EhHttp() || EhHttpExe()) throw std::runtime_error(kMsgCanceladoPeloUsuarioResilicao);
  Abort();
}

TnDecimal PegarCargaHoraDiaria(int empresa, int contrato, TnData data) {
  auto ds = ExecutarSQL(Con(),
                        "SELECT E.CARGAHORDIARIA FROM FUNCESCALA F JOIN ESCALA E ON E.CODIGOESCALA = F.CODIGOESCALA "
                        "WHERE F.CODIGOEMPRESA = :E AND F.CODIGOFUNCCONTR = :C AND F.DATAINICIAL <= :D ORDER BY "
                        "F.DATAINICIAL DESC",
                        {{"E", empresa}, {"C", contrato}, {"D", data}});
  if (ds->IsEmpty()) return {};
  ds->First();
  const TnValor minutos = ds->FieldByName("CARGAHORDIARIA").Valor();
  if (minutos.EhNulo()) return {};
  return TnDecimal::DeDouble(minutos.ComoDouble() / 60.0, 9);
}

}  // namespace payroll
