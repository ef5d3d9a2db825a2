#include "nRuvSQLeSocialPortabilidade_U.h"

#include "platform/framework/sql/nCondicaoIntervalo_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"

namespace corvane {

using namespace fw;

namespace {
// The contract FC's transactions in STATUS 8 or 15 whose key rows are in the table.
std::string SqlProcessadas(const char* tabelaDados) {
  return std::string("SELECT 1 FROM ESOCIALTRANSACAO T JOIN ") + tabelaDados +
         " D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO "
         "WHERE T.CODIGOEMPRESA = FC.CODIGOEMPRESA AND D.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
         "AND T.STATUS IN (8, 15)";
}
}  // namespace

std::string TnRuvSQLeSocialPortabilidade::SqlEsocialProcessadas2200() { return SqlProcessadas("ESOCIALDADOSS2200"); }

std::string TnRuvSQLeSocialPortabilidade::SqlEsocialProcessadas2300() { return SqlProcessadas("ESOCIALDADOSS2300"); }

std::string TnRuvSQLeSocialPortabilidade::SqlEsocialNaoProcessadoPortabilidade() {
  return "INSERT INTO ESOCIALPORTABILIDADE (CODIGOEMPRESA, CPF, DATAADM, NOME, CATEGESOCIAL, MATRICULAESOCIAL, "
         "VERSAOLEIAUTEESOCIAL) "
         "SELECT FC.CODIGOEMPRESA, FP.CPFFUNC, FC.DATAADM, FP.NOMEFUNC, FC.CATEGESOCIAL, FC.MATRICULAESOCIAL, "
         "CASE WHEN FC.DATAADM < :pDATALIMITE THEN 6 ELSE 7 END "
         "FROM FUNCCONTRATO FC "
         "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
         "JOIN TIPOCONTRATO TC ON TC.CODIGOTIPOCONTR = FC.CODIGOTIPOCONTR "
         "WHERE FC.DATAADM <= :pData %0:s "
         "AND (TC.VINCULO <> 1 OR NOT EXISTS (" + SqlEsocialProcessadas2200() + ")) "
         "AND (TC.VINCULO <> 0 OR NOT EXISTS (" + SqlEsocialProcessadas2300() + ")) "
         "AND NOT EXISTS (SELECT 1 FROM ESOCIALPORTABILIDADE EP WHERE EP.CPF = FP.CPFFUNC "
         "AND EP.CODIGOEMPRESA = FC.CODIGOEMPRESA AND EP.DATAADM = FC.DATAADM)";
}

std::string TnRuvSQLeSocialPortabilidade::SqlPadraoEsocialPortabilidade() {
  // The contract's latest admission transaction: its highest code in the
  // S-2200 key rows, else in the S-2300 ones.
  return "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FC.CATEGESOCIAL, FC.DATAADM, TR.CODIGOESOCIALTRANSACAO, "
         "TR.ORIGEMPORTABILIDADE, TR.STATUS, TR.ORIGEMDADO, TR.VERSAOLEIAUTEESOCIAL AS VERSAOLEIAUTEESOCIALTRANS, "
         "TR.RECIBO AS RECIBOTRANS, EP.RECIBO AS RECIBOPORT, EP.CPF, EP.VERSAOLEIAUTEESOCIAL "
         "FROM ESOCIALPORTABILIDADE EP "
         "JOIN FUNCPESSOA FP ON FP.CPFFUNC = EP.CPF "
         "JOIN FUNCCONTRATO FC ON FC.CODIGOFUNCPESSOA = FP.CODIGOFUNCPESSOA AND FC.CODIGOEMPRESA = EP.CODIGOEMPRESA "
         "AND FC.DATAADM = EP.DATAADM "
         "LEFT JOIN ESOCIALTRANSACAO TR ON TR.CODIGOEMPRESA = FC.CODIGOEMPRESA AND TR.CODIGOESOCIALTRANSACAO = "
         "COALESCE((SELECT MAX(D.CODIGOESOCIALTRANSACAO) FROM ESOCIALDADOSS2200 D "
         "WHERE D.CODIGOEMPRESA = FC.CODIGOEMPRESA AND D.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR), "
         "(SELECT MAX(D.CODIGOESOCIALTRANSACAO) FROM ESOCIALDADOSS2300 D "
         "WHERE D.CODIGOEMPRESA = FC.CODIGOEMPRESA AND D.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR)) "
         "WHERE 1 = 1 %0:s "
         "ORDER BY EP.CODIGOEMPRESA";
}

std::string ComCondicaoEmpresas(std::string_view sql, std::string_view coluna, std::string_view empresas,
                                TnParametros& parametros) {
  const std::string condicao = CondicaoIntervalo(coluna, empresas, kInclusaoInteiro, "pEmpresa", parametros);
  std::string texto(sql);
  const std::string marca = "%0:s";
  const std::size_t pos = texto.find(marca);
  if (pos != std::string::npos) texto.replace(pos, marca.size(), condicao);
  return texto;
}

}  // namespace corvane
