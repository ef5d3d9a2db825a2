/*
 * Writes the tracking rows of admissions and leaves, one statement per operation, all through
 * ExecutarNaTransacao. The derived class supplies the table name and its own insert, while the
 * updates are shared. SetCodigoVex has to come first, since the code starts at 0 and goes into
 * each statement; an insert also needs the public properties filled.
 */
#include "nRuvManutencaoApiVex_U.h"

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

namespace {

// A date never filled in is stored as null instead of as a zero date.
TnValor DataOuNulo(const TnData& d) { return d.EhZero() ? TnValor() : TnValor(d); }

}  // namespace

void TnRuvManutencaoApiVex::ExecutarNaTransacao(const std::string& sql, const TnParametros& valores) {
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  // Started outside the try, so a failed start does not roll back a transaction that never began.
  // The commit is inside, so its failure is rolled back too.
  conexao.StartTransaction(1);
  try {
    ExecutarSQLDireto(conexao, sql, valores);
    conexao.Commit(1);
  } catch (...) {
    conexao.RollBack(1);
    throw;
  }
}

void TnRuvManutencaoApiVex::Ativar() {
  // A table name cannot be a bound parameter, so it is joined into the text; it comes from the
  // literals in the derived constructors.
  ExecutarNaTransacao(std::string("UPDATE ") + tabela_ + " SET DATAENVIO = :DATAENVIO, ATIVO = 1 WHERE CODIGOVEX = :CODIGOVEX",
                      {{"DATAENVIO", TnValor(TnDataHora::Agora())}, {"CODIGOVEX", FCodigoVex}});
}

// Leaves DATAENVIO as it was, so the row keeps its last send time.
void TnRuvManutencaoApiVex::Inativar() {
  ExecutarNaTransacao(std::string("UPDATE ") + tabela_ + " SET ATIVO = 0 WHERE CODIGOVEX = :CODIGOVEX",
                      {{"CODIGOVEX", FCodigoVex}});
}

// Leaves ATIVO untouched; only the send time goes.
void TnRuvManutencaoApiVex::LimparDataEnvio() {
  ExecutarNaTransacao(std::string("UPDATE ") + tabela_ + " SET DATAENVIO = NULL WHERE CODIGOVEX = :CODIGOVEX",
                      {{"CODIGOVEX", FCodigoVex}});
}

// The admission date is given an explicit type because DataOuNulo may hand over a null.
TnParametros TnRuvManutencaoApiVex::ValoresNovaLinha() const {
  TnParametros p;
  p.Adicionar("CODIGOEMPRESA", CodigoEmpresa)
      .Adicionar("CODIGOESTAB", CodigoEstab)
      .Adicionar("CODIGOFUNCCONTR", CodigoFuncContr)
      .Adicionar("CODIGOVEX", FCodigoVex)
      .Tipado("DATAADM", DataOuNulo(DataAdmissao), TnTipoCampo::Date)
      .Tipado("CPFFUNC", TnValor(CpfFuncionario), TnTipoCampo::String)
      .Adicionar("DATAENVIO", TnValor(TnDataHora::Agora()));
  return p;
}

void TnRuvManutencaoAdmissaoApiVex::Incluir() {
  const TnParametros p = ValoresNovaLinha();
  ExecutarNaTransacao(
      "INSERT INTO ADMISSAOINTEGRACAOVEX (CODIGOEMPRESA, CODIGOESTAB, CODIGOFUNCCONTR, CODIGOVEX, DATAADM, CPFFUNC, "
      "DATAENVIO, ATIVO) VALUES (:CODIGOEMPRESA, :CODIGOESTAB, :CODIGOFUNCCONTR, :CODIGOVEX, :DATAADM, :CPFFUNC, "
      ":DATAENVIO, 1)",
      p);
}

void TnRuvManutencaoAfastamentoApiVex::Incluir() {
  TnParametros p = ValoresNovaLinha();
  // A leave is told apart by its date and sequence, which the shared values lack; the names must
  // match the placeholders below.
  p.Adicionar("DATAAFAST", TnValor(DataAfastamento)).Adicionar("SEQ", Seq);
  ExecutarNaTransacao(
      "INSERT INTO AFASTAMENTOINTEGRACAOVEX (CODIGOEMPRESA, CODIGOESTAB, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOVEX, "
      "DATAADM, CPFFUNC, DATAENVIO, ATIVO) VALUES (:CODIGOEMPRESA, :CODIGOESTAB, :CODIGOFUNCCONTR, :DATAAFAST, :SEQ, "
      ":CODIGOVEX, :DATAADM, :CPFFUNC, :DATAENVIO, 1)",
      p);
}

}  // namespace corvane
