#include "nRuvDMINSSCompCruz_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nCondicaoSelecao_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nSubstituirTexto_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosINSSCompCruz{
    .categoria = menu::kImpostosINSSGPS,
    .caption = "Compensação Cruzada",
    .ordem = 35,
    .tabela = "INSSCOMP",
    .sql = "SELECT T.* FROM INSSCOMP T WHERE EXISTS (SELECT 1 FROM CFGEMPRESARUV C WHERE C.CODIGOEMPRESA = "
           "T.CODIGOEMPRESA AND T.COMPET >= C.DATACOMPENSACAOCRUZADA) ORDER BY T.CODIGOEMPRESA, T.CODIGOINSSCOMP"};

}  // namespace

std::string CondicaoCompetenciaCruzada(std::string sql) {
  const std::string alias = PrimeiroAlias(sql);
  const std::vector<TnNomeSelecao> nomes = LerNomesSelecao("Compet_MAIORIGUAL;Compet_MENORIGUAL");
  const std::string padrao = TextoCondicaoSelecao(nomes[0], alias) + " AND " + TextoCondicaoSelecao(nomes[1], alias);
  const std::string a = alias.empty() ? std::string() : alias + ".";
  const std::string cruzada = "(" + a + "COMPENSREALIZ = '0' OR EXISTS (SELECT 1 FROM INSSCOMPDET D WHERE " +
                              "D.CODIGOEMPRESA = " + a + "CODIGOEMPRESA AND D.CODIGOINSSCOMP = " + a +
                              "CODIGOINSSCOMP AND D.COMPETCOMP >= :Compet_MAIORIGUAL AND "
                              "D.COMPETCOMP <= :Compet_MENORIGUAL))";
  return SubstituirSemCaixa(sql, padrao, cruzada);
}

void TnRuvDMINSSCompCruz::PrepararSQL(std::string& sql, TnParametros& parametros) {
  TnRuvDMINSSComp::PrepararSQL(sql, parametros);
  sql = CondicaoCompetenciaCruzada(std::move(sql));
}

// The credit's monthly balances; the offsets hang under them.
TnInfoDetalhe TnRuvDMINSSCompCruz::InfoDetalheCompensacoes() const {
  return {"TnRuvDMINSSCompCruzada", "CODIGOEMPRESA;CODIGOINSSCOMP", "CODIGOEMPRESA;CODIGOINSSCOMP", "DET",
          "Compensações"};
}

}  // namespace corvane

namespace nRuvDMINSSCompCruz_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMINSSCompCruz>(corvane::kFatosINSSCompCruz));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMINSSCompCruz_U
