#include "nRuvDebitoFGTSSQL_U.h"

#include <string>

#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/values/nValor_U.h"

namespace payroll {

using namespace fw;

namespace {

// The person's CPF as the government writes it: digits only.
constexpr const char* kCPFSoDigitos =
    "REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(FP.CPFFUNC, '.', ''), '-', ''), '/', ''), '(', ''), ')', ''), "
    "' ', '')";
constexpr const char* kTipoContratoAprendiz = "'10'";

// Money and rates alike on both engines.
std::string Valor(const std::string& expressao) { return "CAST(" + expressao + " AS NUMERIC(18, 2))"; }
std::string Taxa(const std::string& expressao) { return "CAST(" + expressao + " AS NUMERIC(5, 2))"; }

class TnDebitoFGTSSQL : public InRuvDebitoFGTSSQL {
 public:
  explicit TnDebitoFGTSSQL(int empresa) : empresa_(empresa) {}
  InRuvDebitoFGTSSQL& EmissaoGuia(int emissao) override { emissao_ = emissao; return *this; }
  InRuvDebitoFGTSSQL& Categoria(int categoria) override { categoria_ = categoria; return *this; }
  InRuvDebitoFGTSSQL& Indicativo(TnIndicativoConsulta i) override { indicativo_ = i; return *this; }
  InRuvDebitoFGTSSQL& TipoConsulta(TnTipoConsulta t) override { tipo_ = t; return *this; }
  InRuvDebitoFGTSSQL& Competencia(TnData compet) override { compet_ = compet; return *this; }
  InRuvDebitoFGTSSQL& Contratos(std::string_view selecao) override {
    contratos_ = std::string(ApararEspacos(selecao));
    return *this;
  }
  InRuvDebitoFGTSSQL& Lado(int lado) override { lado_ = lado; return *this; }
  std::string SQL(int tipoCon) const override;

 private:
  bool Anual() const { return indicativo_ == TnIndicativoConsulta::Anual; }
  bool Analitica() const { return tipo_ == TnTipoConsulta::Analitica; }
  std::string Data(TnData d, int tipoCon) const { return ValorParaSQL(TnValor(d), tipoCon); }
  // The payroll's FGTS of each contract in the competence (PAY).
  std::string Folha(int tipoCon) const;
  // The contract's columns shared by both sides (F, FP, TC and PAY joined).
  std::string ColunasContrato() const;
  std::string CodigoFolha() const;
  std::string Filtros() const;

  int empresa_ = 0;
  int emissao_ = 0;
  int categoria_ = 0;
  TnIndicativoConsulta indicativo_ = TnIndicativoConsulta::Nenhum;
  TnTipoConsulta tipo_ = TnTipoConsulta::Sintetica;
  TnData compet_;
  std::string contratos_;
  int lado_ = kLadoRetorno;
};

std::string TnDebitoFGTSSQL::Folha(int tipoCon) const {
  const TnData inicio = compet_.InicioDoMes();
  const char* base = Anual() ? "BASEFGTS13" : "BASEFGTSNORM";
  const char* valor = Anual() ? "VALORFGTS13" : "VALORFGTSNORM";
  return std::string("SELECT I.CODIGOEMPRESA, I.CODIGOFUNCCONTR, SUM(I.") + base + ") AS BASE, SUM(I." + valor +
         ") AS DEP, MAX(I.CODIGOESTAB) AS CODIGOESTAB, MAX(I.CLASSIFORGAN) AS CLASSIFORGAN FROM IMPOSTOCALCULO I "
         "JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = I.CODIGOEMPRESA AND P.CODIGOPERCALCULO = I.CODIGOPERCALCULO "
         "WHERE I.CODIGOEMPRESA = " + std::to_string(empresa_) + " AND P.COMPET >= " + Data(inicio, tipoCon) +
         " AND P.COMPET < " + Data(inicio.SomarMeses(1), tipoCon) + " AND P.CODIGOTIPOCALC " +
         (Anual() ? "IN" : "NOT IN") + " (20, 21)" + FilterInterval("I.CODIGOFUNCCONTR", contratos_) +
         " GROUP BY I.CODIGOEMPRESA, I.CODIGOFUNCCONTR";
}

std::string TnDebitoFGTSSQL::CodigoFolha() const {
  const int mensal = Anual() ? 12 : 11;
  return "CASE WHEN TC.TIPOCONTR = " + std::string(kTipoContratoAprendiz) + " THEN " + std::to_string(mensal + 4) +
         " ELSE " + std::to_string(mensal) + " END";
}

std::string TnDebitoFGTSSQL::ColunasContrato() const {
  return "F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, FP.NOMEFUNC AS FUNCIONARIO, FP.CPFFUNC, "
         "F.MATRICULAESOCIAL AS MATRICULA, F.DATADEM, "
         "CASE WHEN F.DATADEM IS NULL THEN 0 ELSE 1 END AS TEMRESCISAO, 0 AS DESCRICAOTAVIREL, "
         "COALESCE((SELECT MIN(OL.CODIGOLOTACAO) FROM ORGANOGRAMALOTACAO OL WHERE OL.CODIGOEMPRESA = PAY.CODIGOEMPRESA "
         "AND OL.CODIGOESTAB = PAY.CODIGOESTAB AND OL.CLASSIFORGAN = PAY.CLASSIFORGAN), 0) AS CODIGOLOTACAO";
}

std::string TnDebitoFGTSSQL::Filtros() const {
  std::string filtro = FilterInterval("F.CODIGOFUNCCONTR", contratos_);
  if (categoria_ > 0) filtro += " AND F.CATEGESOCIAL = " + std::to_string(categoria_);
  return filtro;
}

std::string TnDebitoFGTSSQL::SQL(int tipoCon) const {
  (void)emissao_;
  if (compet_.EhZero()) return "SELECT CAST(NULL AS INTEGER) AS CODIGOFUNCCONTR FROM EMPRESA WHERE 1 = 0";
  const std::string folha = "(" + Folha(tipoCon) + ") PAY";
  const std::string contrato =
      " JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA "
      "LEFT JOIN TIPOCONTRATO TC ON TC.CODIGOTIPOCONTR = F.CODIGOTIPOCONTR ";
  if (lado_ == kLadoFolha) {
    const std::string aliquota =
        "CASE WHEN TC.TIPOCONTR = " + std::string(kTipoContratoAprendiz) + " THEN 2 ELSE 8 END";
    const std::string descricao =
        Analitica() ? "CAST(" + CodigoFolha() + " AS VARCHAR(100))" : std::string("CAST(NULL AS VARCHAR(100))");
    return "SELECT " + ColunasContrato() + ", ES.INSCRFEDERAL AS NRINSC, "
           "(SELECT MIN(LT.DESCRICAOLOTACAO) FROM ORGANOGRAMALOTACAO OL JOIN LOTACAOTRIBUTARIA LT ON "
           "LT.CODIGOLOTACAO = OL.CODIGOLOTACAO WHERE OL.CODIGOEMPRESA = PAY.CODIGOEMPRESA AND OL.CODIGOESTAB = "
           "PAY.CODIGOESTAB AND OL.CLASSIFORGAN = PAY.CLASSIFORGAN) AS LOTACAO, " +
           descricao + " AS DESCTPVALOR, " + Taxa(aliquota) + " AS TPVALOR, " + Valor("PAY.BASE") +
           " AS BASETAVIREL, " + Valor("0") + " AS BASERETORNO, " + Valor("PAY.BASE") + " AS BASEDIFERENCA, " +
           Valor("PAY.DEP") + " AS DEPTAVIREL, " + Valor("0") + " AS DEPRETORNO, " + Valor("PAY.DEP") +
           " AS DEPDIFERENCA, CASE WHEN PAY.BASE <> 0 OR PAY.DEP <> 0 THEN 1 ELSE 0 END AS TEMDIFERENCA FROM " +
           folha +
           " JOIN FUNCCONTRATO F ON F.CODIGOEMPRESA = PAY.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = PAY.CODIGOFUNCCONTR" +
           contrato +
           "LEFT JOIN ESTAB ES ON ES.CODIGOEMPRESA = PAY.CODIGOEMPRESA AND ES.CODIGOESTAB = PAY.CODIGOESTAB "
           "WHERE 1 = 1" + Filtros() + " ORDER BY F.CODIGOEMPRESA, F.CODIGOFUNCCONTR";
  }
  const TnData inicio = compet_.InicioDoMes();
  const int indicador = Anual() ? 2 : 1;
  const std::string tipoValor = Analitica() ? ", B.TPVALOR" : "";
  const std::string retorno =
      "(SELECT H.CODIGOEMPRESA, H.CPFTRAB, IT.MATRICULA, IT.CODCATEG" + tipoValor +
      ", MAX(B.TPVALOR) AS CODIGOTPVALOR, MAX(EL.NRINSC) AS NRINSC, MAX(EL.CODLOTACAO) AS LOTACAO, "
      "SUM(B.REMFGTS) AS BASE, SUM(B.DPSFGTS) AS DEP FROM ESOCIALEVENTORETORNO5003 H "
      "JOIN ESOCIALRET5003IDEESTABLOT EL ON EL.CODIGOEMPRESA = H.CODIGOEMPRESA AND EL.CODIGOESOCIALTRANSACAO = "
      "H.CODIGOESOCIALTRANSACAO AND EL.EVENTO = H.EVENTO "
      "JOIN ESOCIALRET5003INFOTRABFGTS IT ON IT.CODIGOEMPRESA = EL.CODIGOEMPRESA AND IT.CODIGOESOCIALTRANSACAO = "
      "EL.CODIGOESOCIALTRANSACAO AND IT.EVENTO = EL.EVENTO AND IT.SEQESTABLOT = EL.SEQESTABLOT "
      "JOIN ESOCIALRET5003BASEPERAPUR B ON B.CODIGOEMPRESA = IT.CODIGOEMPRESA AND B.CODIGOESOCIALTRANSACAO = "
      "IT.CODIGOESOCIALTRANSACAO AND B.EVENTO = IT.EVENTO AND B.SEQESTABLOT = IT.SEQESTABLOT AND B.SEQINFOTRABFGTS = "
      "IT.SEQEVENTO "
      "WHERE H.CODIGOEMPRESA = " + std::to_string(empresa_) + " AND H.PERAPUR >= " + Data(inicio, tipoCon) +
      " AND H.PERAPUR < " + Data(inicio.SomarMeses(1), tipoCon) + " AND H.INDAPURACAO = " +
      std::to_string(indicador) +
      " AND NOT EXISTS (SELECT 1 FROM ESOCIALTRANSACAO RT WHERE RT.CODIGOEMPRESA = H.CODIGOEMPRESA AND "
      "RT.CODIGOESOCIALTRANSACAORETIF = H.CODIGOESOCIALTRANSACAO AND RT.STATUS NOT IN (2, 5, 9, 13)) "
      "GROUP BY H.CODIGOEMPRESA, H.CPFTRAB, IT.MATRICULA, IT.CODCATEG" + tipoValor + ") R";
  // In the analytic query the payroll's values stand beside the row of its
  // own value type.
  const std::string aoLado = Analitica() ? "CASE WHEN R.TPVALOR = " + CodigoFolha() + " THEN 1 ELSE 0 END" : "1";
  const std::string baseFolha = "(COALESCE(PAY.BASE, 0) * " + aoLado + ")";
  const std::string depFolha = "(COALESCE(PAY.DEP, 0) * " + aoLado + ")";
  const std::string aliquota =
      "CASE WHEN R.CODIGOTPVALOR BETWEEN 15 AND 18 OR R.CODIGOTPVALOR BETWEEN 27 AND 32 THEN 2 "
      "WHEN R.CODIGOTPVALOR >= 41 THEN 3.2 ELSE 8 END";
  const std::string descricao =
      Analitica() ? std::string("CAST(R.TPVALOR AS VARCHAR(100))") : std::string("CAST(NULL AS VARCHAR(100))");
  return "SELECT " + ColunasContrato() + ", R.NRINSC, R.LOTACAO, " + descricao + " AS DESCTPVALOR, " +
         Taxa(aliquota) + " AS TPVALOR, " + Valor(baseFolha) + " AS BASETAVIREL, " + Valor("R.BASE") +
         " AS BASERETORNO, " + Valor(baseFolha + " - R.BASE") + " AS BASEDIFERENCA, " + Valor(depFolha) +
         " AS DEPTAVIREL, " + Valor("R.DEP") + " AS DEPRETORNO, " + Valor(depFolha + " - R.DEP") +
         " AS DEPDIFERENCA, CASE WHEN " + baseFolha + " <> R.BASE OR " + depFolha +
         " <> R.DEP THEN 1 ELSE 0 END AS TEMDIFERENCA FROM " + retorno +
         " JOIN FUNCCONTRATO F ON F.CODIGOEMPRESA = R.CODIGOEMPRESA AND F.MATRICULAESOCIAL = R.MATRICULA AND "
         "F.CATEGESOCIAL = R.CODCATEG" +
         contrato + "LEFT JOIN " + folha +
         " ON PAY.CODIGOEMPRESA = F.CODIGOEMPRESA AND PAY.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR WHERE " + kCPFSoDigitos +
         " = R.CPFTRAB" + Filtros() + " ORDER BY F.CODIGOEMPRESA, F.CODIGOFUNCCONTR";
}

}  // namespace

std::unique_ptr<InRuvDebitoFGTSSQL> TnRuvDebitoFGTSSQL::New(TnConsultaOuDM uso, int codigoEmpresa) {
  (void)uso;
  return std::make_unique<TnDebitoFGTSSQL>(codigoEmpresa);
}

}  // namespace payroll
