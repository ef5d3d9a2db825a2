/*
 * Keeps a contract's salary history in step with its teacher rows. Saving first makes sure that
 * FUNCSALARIO has a row on the start date, by keeping, copying or creating one, and then writes
 * the class value to FUNCSALARIOPROF. Removing goes the other way: class values first, and the
 * salary row once none is left. The writers work on the caller's connection and do not commit,
 * while the lookup of the value in force only reads.
 */
#include "nSalarioContratoProf_U.h"

#include <string>

#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/rules/nRegrasHistorico_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr int kTipoSalarioAula = 3;
constexpr int kOrigemDigitado = 2;

TnParametros ChaveSalarioProf(const TnLinhaContratoProf& l) {
  return {{"EMPRESA", l.empresa}, {"CONTRATO", l.contrato}, {"DATA", l.inicial}};
}

// Expects a row before the date and none on it. The latest date and then its greatest sequence
// pick a single source row: a monthly 3000.00 of 01/07/2024 is repeated on 01/09/2024 with its
// type and sequence, but with the origin, user and time of this save.
void CopiarSalarioAnteriorProf(TnDMConexao& conexao, const TnLinhaContratoProf& l, int usuario) {
  TnParametros p = ChaveSalarioProf(l);
  p.Adicionar("USUARIO", usuario).Adicionar("AGORA", TnDataHora::Agora()).Adicionar("ORIGEM", kOrigemDigitado);
  ExecutarSQLDireto(
      conexao,
      "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, CODIGOESTRUTSAL, CODIGOTABSAL, "
      "CODIGOMOTIVO, TIPOSALARIO, VALORSAL, COMPLSAL, ANTECSAL, PERCAUMENTO, SALCARNE, DESCRSAL, ORIGEMDADO, "
      "CODIGOUSUARIO, DATAHORALCTO) SELECT S.CODIGOEMPRESA, S.CODIGOFUNCCONTR, :DATA, S.SEQ, S.CODIGOESTRUTSAL, "
      "S.CODIGOTABSAL, S.CODIGOMOTIVO, S.TIPOSALARIO, S.VALORSAL, S.COMPLSAL, S.ANTECSAL, S.PERCAUMENTO, S.SALCARNE, "
      "S.DESCRSAL, :ORIGEM, :USUARIO, :AGORA FROM FUNCSALARIO S WHERE S.CODIGOEMPRESA = :EMPRESA AND "
      "S.CODIGOFUNCCONTR = :CONTRATO AND S.DATAINICIAL = (SELECT MAX(A.DATAINICIAL) FROM FUNCSALARIO A WHERE "
      "A.CODIGOEMPRESA = :EMPRESA AND A.CODIGOFUNCCONTR = :CONTRATO AND A.DATAINICIAL <= :DATA) AND S.SEQ = (SELECT "
      "MAX(B.SEQ) FROM FUNCSALARIO B WHERE B.CODIGOEMPRESA = S.CODIGOEMPRESA AND B.CODIGOFUNCCONTR = "
      "S.CODIGOFUNCCONTR AND B.DATAINICIAL = S.DATAINICIAL)",
      p);
  payroll::ImportarFuncSalarioProf(conexao, l.empresa, l.contrato, l.inicial, 1, usuario);
}

void NovoSalarioAulaProf(TnDMConexao& conexao, const TnLinhaContratoProf& l, int usuario) {
  TnParametros p = ChaveSalarioProf(l);
  p.Adicionar("TIPO", kTipoSalarioAula)
      .Adicionar("ORIGEM", kOrigemDigitado)
      .Adicionar("USUARIO", usuario)
      .Adicionar("AGORA", TnDataHora::Agora())
      .Adicionar("DESCR", std::string())
      .Nulo("EFEITO", TnTipoCampo::Date);
  ExecutarSQLDireto(conexao,
                    "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, DATAEFEITO, "
                    "CODIGOMOTIVO, TIPOSALARIO, VALORSAL, COMPLSAL, ANTECSAL, SALCARNE, PERCAUMENTO, DESCRSAL, "
                    "ORIGEMDADO, CODIGOUSUARIO, DATAHORALCTO) VALUES (:EMPRESA, :CONTRATO, :DATA, 1, :EFEITO, 1, "
                    ":TIPO, 0, 0, 0, 0, 0, :DESCR, :ORIGEM, :USUARIO, :AGORA)",
                    p);
}

void GravarValorAulaProf(TnDMConexao& conexao, const TnLinhaContratoProf& l, const TnDecimal& valor, int usuario) {
  TnParametros p = ChaveSalarioProf(l);
  p.Adicionar("TIPOAULA", l.tipoAula);
  const std::string daChave =
      "CODIGOEMPRESA = :EMPRESA AND CODIGOFUNCCONTR = :CONTRATO AND DATAINICIAL = :DATA AND CODIGOPROFTIPOAULA = "
      ":TIPOAULA";
  // The sequence is taken inside the transaction that writes it.
  const TnValor maior = PegarValorCampo(conexao, "FUNCSALARIOPROF", "MAX(SEQFUNCSALARIO)", daChave, p);
  p.Adicionar("VALOR", valor).Adicionar("USUARIO", usuario).Adicionar("AGORA", TnDataHora::Agora());
  // MAX over no rows is null, which means the class type has no value on this date and sequence 1
  // is inserted. Otherwise the amount is replaced in place: 35 and then 36 on one date leave a
  // single row with 36.
  if (!maior.EhNulo()) {
    p.Adicionar("SEQ", maior.ComoInteger());
    ExecutarSQLDireto(conexao, "UPDATE FUNCSALARIOPROF SET VALORAULA = :VALOR WHERE " + daChave +
                                   " AND SEQFUNCSALARIO = :SEQ",
                      p);
    return;
  }
  p.Adicionar("SEQ", 1).Adicionar("ORIGEM", kOrigemDigitado);
  ExecutarSQLDireto(conexao,
                    "INSERT INTO FUNCSALARIOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQFUNCSALARIO, "
                    "CODIGOPROFTIPOAULA, VALORAULA, ORIGEMDADO, CODIGOUSUARIO, DATAHORALCTO) VALUES (:EMPRESA, "
                    ":CONTRATO, :DATA, :SEQ, :TIPOAULA, :VALOR, :ORIGEM, :USUARIO, :AGORA)",
                    p);
}

}  // namespace

void GravarSalarioContratoProf(TnDMConexao& conexao, const TnLinhaContratoProf& linha,
                               std::optional<TnDecimal> valorAula, int codigoUsuario) {
  const TnParametros chave = ChaveSalarioProf(linha);
  const std::string doContrato = "CODIGOEMPRESA = :EMPRESA AND CODIGOFUNCCONTR = :CONTRATO";
  // A salary row later than the date does not count: with history from 01/09/2024 only, a line of
  // 01/08/2024 gets a new zero row.
  if (PegarTemRegistro(conexao, "FUNCSALARIO", "SEQ", doContrato + " AND DATAINICIAL <= :DATA", chave)) {
    if (!PegarTemRegistro(conexao, "FUNCSALARIO", "SEQ", doContrato + " AND DATAINICIAL = :DATA", chave))
      CopiarSalarioAnteriorProf(conexao, linha, codigoUsuario);
  } else {
    NovoSalarioAulaProf(conexao, linha, codigoUsuario);
  }
  // Comes last, because a copy may already have brought a value for this class type to the date;
  // that row is then updated instead of a second one being added.
  if (valorAula) GravarValorAulaProf(conexao, linha, *valorAula, codigoUsuario);
}

void RemoverSalarioContratoProf(TnDMConexao& conexao, const TnLinhaContratoProf& linha) {
  TnParametros p = ChaveSalarioProf(linha);
  const std::string daData = "CODIGOEMPRESA = :EMPRESA AND CODIGOFUNCCONTR = :CONTRATO AND DATAINICIAL = :DATA";
  p.Adicionar("TIPOAULA", linha.tipoAula);
  ExecutarSQLDireto(conexao, "DELETE FROM FUNCSALARIOPROF WHERE " + daData + " AND CODIGOPROFTIPOAULA = :TIPOAULA",
                    p);
  // A key without the class type, as both statements below concern the whole date. With no class
  // value left there, the salary row goes in all its sequences, even if this line never had a
  // class value.
  const TnParametros data = ChaveSalarioProf(linha);
  if (!PegarTemRegistro(conexao, "FUNCSALARIOPROF", "SEQFUNCSALARIO", daData, data))
    ExecutarSQLDireto(conexao, "DELETE FROM FUNCSALARIO WHERE " + daData, data);
}

std::optional<TnDecimal> ValorAulaVigenteProf(const TnLinhaContratoProf& linha, TnData final, TnData hoje) {
  // With today at 15/04/2025, an open row started on 01/01/2025 is read at 15/04/2025, one
  // starting on 01/06/2025 at its start, and one closed on 31/01/2025 at that end.
  const TnData referencia = !final.EhZero() ? final : (linha.inicial > hoje ? linha.inicial : hoje);
  auto ds = ExecutarSQL(
      "SELECT S.VALORAULA FROM FUNCSALARIOPROF S WHERE S.CODIGOEMPRESA = :EMPRESA AND S.CODIGOFUNCCONTR = :CONTRATO "
      "AND S.CODIGOPROFTIPOAULA = :TIPOAULA AND S.DATAINICIAL <= :REFERENCIA ORDER BY S.DATAINICIAL DESC, "
      "S.SEQFUNCSALARIO DESC",
      {{"EMPRESA", linha.empresa}, {"CONTRATO", linha.contrato}, {"TIPOAULA", linha.tipoAula},
       {"REFERENCIA", referencia}},
      1);
  // The first row decides: if its amount is null, the result is empty and no older value is tried.
  if (ds->IsEmpty() || ds->FieldByName("VALORAULA").EhNulo()) return std::nullopt;
  return ds->FieldByName("VALORAULA").ComoDecimal();
}

}  // namespace corvane
