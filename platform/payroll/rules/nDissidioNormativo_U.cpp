#include "nDissidioNormativo_U.h"

#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace payroll {

using namespace fw;

namespace {

TnDecimal Reajustar(const TnDecimal& valor, const TnDecimal& perc) {
  return (valor + (valor * perc).Dividir(TnDecimal(100), 6)).Arredondar(2);
}

}  // namespace

int InserirNormativoDissidio(TnDMConexao& conexao, std::int64_t codigoSindDissidio, int codigoSind,
                             TnData dataAlteracao, TnData dataBaseCalc, TnDecimal percAjuste) {
  if (codigoSindDissidio <= 0) return 0;
  if (PegarTemRegistro(conexao, "SINDNORMATIVO", "CODIGOSINDDISSIDIO", "CODIGOSINDDISSIDIO = :D",
                       {{"D", codigoSindDissidio}}))
    return 0;
  const TnParametros origem{{"S", codigoSind}, {"A", dataAlteracao}};
  const TnValor inicio = PegarValorCampo(conexao, "SINDNORMATIVO", "MAX(DATAINICIAL)",
                                         "CODIGOSINDDISSIDIO = 0 AND CODIGOSIND = :S AND DATAINICIAL <= :A", origem);
  if (inicio.EhNulo()) return 0;
  const TnParametros tabela{{"S", codigoSind}, {"I", inicio}};
  auto cabecalhos = ExecutarSQL(conexao,
                                "SELECT * FROM SINDNORMATIVO WHERE CODIGOSINDDISSIDIO = 0 AND CODIGOSIND = :S "
                                "AND DATAINICIAL = :I",
                                tabela);
  int escritos = 0;
  for (; !cabecalhos->Eof(); cabecalhos->Next(), ++escritos) {
    const auto& c = *cabecalhos;
    ExecutarSQLDireto(
        conexao,
        "INSERT INTO SINDNORMATIVO (CODIGOSINDDISSIDIO, DATAEFEITO, CODIGOSIND, DATAINICIAL, NORMATBASICO, "
        "HORAMENSAL, HORAHORISTA, TEMPOSERVICO, IDADE, CARGOFUNCAO, CATEGORIA, ESCALA) VALUES (:D, :E, :S, :I, "
        "CAST(:N AS NUMERIC(18,2)), :HM, :HH, :TS, :ID, :CF, :CA, :ES)",
        {{"D", codigoSindDissidio},
         {"E", dataBaseCalc},
         {"S", codigoSind},
         {"I", dataAlteracao},
         {"N", Reajustar(c.FieldByName("NORMATBASICO").ComoDecimal(), percAjuste).ParaTexto()},
         {"HM", c.FieldByName("HORAMENSAL").Valor()},
         {"HH", c.FieldByName("HORAHORISTA").Valor()},
         {"TS", c.FieldByName("TEMPOSERVICO").Valor()},
         {"ID", c.FieldByName("IDADE").Valor()},
         {"CF", c.FieldByName("CARGOFUNCAO").Valor()},
         {"CA", c.FieldByName("CATEGORIA").Valor()},
         {"ES", c.FieldByName("ESCALA").Valor()}});
  }
  auto detalhes = ExecutarSQL(conexao,
                              "SELECT * FROM NORMATIVODET WHERE CODIGOSINDDISSIDIO = 0 AND CODIGOSIND = :S "
                              "AND DATAINICIAL = :I ORDER BY SEQ",
                              tabela);
  for (; !detalhes->Eof(); detalhes->Next()) {
    const auto& d = *detalhes;
    ExecutarSQLDireto(
        conexao,
        "INSERT INTO NORMATIVODET (CODIGOSINDDISSIDIO, CODIGOSIND, DATAINICIAL, SEQ, SALARIONORMAT, MESES, "
        "SINALMESES, ANOS, SINALANOS, CODIGOCARGO, CATEGORIA, CODIGOESCALA) VALUES (:D, :S, :I, :Q, "
        "CAST(:V AS NUMERIC(18,2)), :M, :SM, :A, :SA, :CC, :CA, :CE)",
        {{"D", codigoSindDissidio},
         {"S", codigoSind},
         {"I", dataAlteracao},
         {"Q", d.FieldByName("SEQ").Valor()},
         {"V", Reajustar(d.FieldByName("SALARIONORMAT").ComoDecimal(), percAjuste).ParaTexto()},
         {"M", d.FieldByName("MESES").Valor()},
         {"SM", d.FieldByName("SINALMESES").Valor()},
         {"A", d.FieldByName("ANOS").Valor()},
         {"SA", d.FieldByName("SINALANOS").Valor()},
         {"CC", d.FieldByName("CODIGOCARGO").Valor()},
         {"CA", d.FieldByName("CATEGORIA").Valor()},
         {"CE", d.FieldByName("CODIGOESCALA").Valor()}});
  }
  return escritos;
}

}  // namespace payroll
