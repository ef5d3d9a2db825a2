#include "nGravacaoReciboFerias_U.h"

#include <map>
#include <set>
#include <string>

#include "nEventosPadrao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nOrigemDado_U.h"
#include "platform/framework/values/nTextoColuna_U.h"

namespace fw::folha {

namespace {

constexpr std::size_t kTamanhoDescricaoMemoria = 500;
constexpr const char* kChave =
    "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND DATAINICIAL = :P AND DATAINICIALFERIAS = :I AND "
    "SEQRECIBOFERIAS = :S";

TnParametros ParametrosChave(const TnChaveRecibo& c) {
  return {{"E", c.empresa}, {"C", c.contrato}, {"P", c.inicioPeriodo}, {"I", c.inicioFerias}, {"S", c.seq}};
}

void GravarItens(TnDMConexao& con, const TnChaveRecibo& c, const TnResultadoRecibo& r, int usuario) {
  std::set<int> digitados;
  auto ds = con.Abrir(std::string("SELECT CODIGOEVENTO FROM FERIASEVENTO WHERE ") + kChave + " AND ORIGEMDADO <> 1",
                      ParametrosChave(c));
  for (ds->First(); !ds->Eof(); ds->Next()) digitados.insert(ds->Fields(0).ComoInteger());
  con.Executar(std::string("DELETE FROM FERIASEVENTO WHERE ") + kChave + " AND ORIGEMDADO = 1", ParametrosChave(c));
  const TnDataHora agora = TnDataHora::Agora();
  for (const TnItemCalculado& item : r.contrato.itens) {
    if (digitados.count(item.codigo)) continue;
    TnParametros p = ParametrosChave(c);
    p.Adicionar("EV", item.codigo);
    p.Adicionar("B", item.base.Arredondar(9));
    p.Adicionar("R", item.referencia.Arredondar(2));
    p.Adicionar("V", item.valor);
    p.Adicionar("O", kOrigemAutomatico);
    p.Adicionar("U", usuario);
    p.Adicionar("D", agora);
    con.Executar(
        "INSERT INTO FERIASEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
        "CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO, ORIGEMDADO, CODIGOUSUARIO, DATAHORALCTO) VALUES (:E, :C, "
        ":P, :I, :S, :EV, :B, :R, :V, :O, :U, :D)",
        p);
  }
}

// One row per eSocial IRRF incidence of the pay items below the totalisers.
void GravarIRRF(TnDMConexao& con, const TnChaveRecibo& c, const TnResultadoRecibo& r, TnData dataPgto) {
  con.Executar(std::string("DELETE FROM RECIBOFERIASIRRF WHERE ") + kChave, ParametrosChave(c));
  auto pessoa = con.Abrir(
      "SELECT P.CPFFUNC FROM FUNCCONTRATO C JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA WHERE "
      "C.CODIGOEMPRESA = :E AND C.CODIGOFUNCCONTR = :C",
      {{"E", c.empresa}, {"C", c.contrato}});
  const std::string cpf = pessoa->Eof() || pessoa->Fields(0).EhNulo() ? std::string() : pessoa->Fields(0).ComoString();
  if (cpf.empty()) return;  // the eSocial IRRF details need the worker's CPF
  std::map<int, TnDecimal> porIncidencia;
  for (const TnItemCalculado& item : r.contrato.itens) {
    if (item.codigo >= kEventoLiquido || item.valor.EhZero()) continue;
    auto ev = con.Abrir("SELECT INCIDESOCIALIRRF FROM EVENTO WHERE CODIGOEVENTO = :EV", {{"EV", item.codigo}});
    const int incidencia = ev->Eof() || ev->Fields(0).EhNulo() ? 0 : ev->Fields(0).ComoInteger();
    if (incidencia == 0 || incidencia == 9) continue;  // not relevant to the income tax
    porIncidencia[incidencia] = porIncidencia[incidencia] + item.valor;
  }
  for (const auto& [incidencia, valor] : porIncidencia) {
    TnParametros p = ParametrosChave(c);
    p.Adicionar("CPF", cpf);
    p.Adicionar("DP", dataPgto);
    p.Adicionar("IN", incidencia);
    p.Adicionar("V", valor);
    con.Executar(
        "INSERT INTO RECIBOFERIASIRRF (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
        "INDRRA, CPF, DATAPGTO, INCIDESOCIALIRRF, VALOR) VALUES (:E, :C, :P, :I, :S, 'N', :CPF, :DP, :IN, :V)",
        p);
  }
}

// The advances deducted carry the receipt in their deduction columns; those
// an earlier calculation of the receipt deducted are released first.
void GravarAdiantamentos(TnDMConexao& con, const TnReciboLido& recibo) {
  const TnChaveRecibo& c = recibo.chave;
  const TnParametros p{{"E", c.empresa}, {"C", c.contrato}, {"P", c.inicioPeriodo}, {"I", c.inicioFerias}};
  con.Executar(
      "UPDATE ADTOFERIAS SET CODIGOEMPRESAFER = NULL, CODIGOFUNCCONTRFER = NULL, DATAINPERAQDCTO = NULL, "
      "DATAINICIALFERIAS = NULL WHERE CODIGOEMPRESAFER = :E AND CODIGOFUNCCONTRFER = :C AND DATAINPERAQDCTO = :P AND "
      "DATAINICIALFERIAS = :I",
      p);
  for (TnData data : recibo.adiantamentos) {
    TnParametros q = p;
    q.Adicionar("A", data);
    con.Executar(
        "UPDATE ADTOFERIAS SET CODIGOEMPRESAFER = :E, CODIGOFUNCCONTRFER = :C, DATAINPERAQDCTO = :P, "
        "DATAINICIALFERIAS = :I WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND DATAINICIAL = :P AND "
        "DATAADTO = :A",
        q);
  }
}

void GravarMemoria(TnDMConexao& con, const TnChaveRecibo& c, const TnResultadoRecibo& r) {
  con.Executar(std::string("DELETE FROM MEMORIACALCULO WHERE ") + kChave, ParametrosChave(c));
  auto ds = con.Abrir("SELECT COALESCE(MAX(SEQ), 0) AS SEQ FROM MEMORIACALCULO WHERE CODIGOEMPRESA = :E AND "
                      "CODIGOFUNCCONTR = :C",
                      {{"E", c.empresa}, {"C", c.contrato}});
  int seq = static_cast<int>(ds->FieldByName("SEQ").ComoInt64());
  int id = 0;
  for (const TnLinhaMemoria& linha : r.contrato.memoria) {
    TnParametros p = ParametrosChave(c);
    p.Adicionar("SQ", ++seq);
    p.Adicionar("CP", c.inicioFerias.InicioDoMes());
    p.Adicionar("EV", linha.codigoEvento);
    p.Adicionar("ID", ++id);
    p.Adicionar("V", linha.valor.Arredondar(9));
    p.Adicionar("DF", CortarCaracteresUTF8(linha.descricao, kTamanhoDescricaoMemoria));
    con.Executar(
        "INSERT INTO MEMORIACALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, DATAINICIAL, DATAINICIALFERIAS, "
        "SEQRECIBOFERIAS, COMPET, CODIGOEVENTO, IDEVENTO, VALOREVENTO, DESCFORMULA) VALUES (:E, :C, :SQ, :P, :I, :S, "
        ":CP, :EV, :ID, :V, :DF)",
        p);
  }
}

}  // namespace

void GravarReciboFerias(TnDMConexao& con, const TnReciboLido& recibo, const TnResultadoRecibo& r, int usuario,
                        bool gravarMemoria) {
  GravarItens(con, recibo.chave, r, usuario);
  GravarIRRF(con, recibo.chave, r, recibo.entrada.dataPgto);
  if (recibo.descontaAdiantamentos || !recibo.adiantamentos.empty()) GravarAdiantamentos(con, recibo);
  if (gravarMemoria) GravarMemoria(con, recibo.chave, r);
}

}  // namespace fw::folha
