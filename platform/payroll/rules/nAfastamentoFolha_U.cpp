#include "nAfastamentoFolha_U.h"

#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace payroll {

using namespace fw;

int PegarDiasAfastamento(TnData inicio, TnData fim, int codigoSit) {
  (void)codigoSit;
  if (inicio.EhZero() || fim.EhZero() || fim < inicio) return 0;
  return fim.Dias() - inicio.Dias() + 1;
}

TnEstabilSind PegarEstabilSindicato(int codigoEmpresa, int codigoFuncContr, int codigoEstabil, int codigoSit,
                                    TnData inicio) {
  // The union of the latest history row on or before the start.
  auto r = ExecutarSQL(
      "SELECT E.CODIGOESTABIL, E.CODIGOMOTIVO, E.DIAS FROM SINDESTABIL E WHERE E.CODIGOSIT = :CODIGOSIT "
      "AND (CAST(:CODIGOESTABIL AS INTEGER) <= 0 OR E.CODIGOESTABIL = :CODIGOESTABIL) AND E.CODIGOSIND = "
      "(SELECT F.CODIGOSIND FROM FUNCSINDICATO F WHERE F.CODIGOEMPRESA = :CODIGOEMPRESA "
      "AND F.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND " +
          CondicaoVigente({.tabela = "FUNCSINDICATO",
                           .coluna = "DATAINICIAL",
                           .linha = "F",
                           .sub = "G",
                           .chaves = ChavesContrato("F"),
                           .data = "CAST(:INICIO AS DATE)"}) +
          ") ORDER BY E.CODIGOESTABIL",
      TnParametros{{"CODIGOSIT", TnValor(codigoSit)},
                   {"CODIGOESTABIL", TnValor(codigoEstabil)},
                   {"CODIGOEMPRESA", TnValor(codigoEmpresa)},
                   {"CODIGOFUNCCONTR", TnValor(codigoFuncContr)},
                   {"INICIO", TnValor(inicio)}},
      1);
  if (r->IsEmpty()) return {};
  const auto inteiro = [&](const char* campo) {
    const TnField& f = r->FieldByName(campo);
    return f.EhNulo() ? 0 : f.ComoInteger();
  };
  return {inteiro("CODIGOESTABIL"), inteiro("CODIGOMOTIVO"), inteiro("DIAS")};
}

}  // namespace payroll
