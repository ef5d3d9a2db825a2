#include "nRuvUtilPlanoSaudeFaixaEtaria_U.h"

#include <utility>

#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace payroll {

using namespace fw;

std::string MsgFaixaEtariaSobreposta(int idadeInicio, int idadeFim) {
  return "A faixa etária se sobrepõe à de " + std::to_string(idadeInicio) + " a " + std::to_string(idadeFim) +
         " anos já cadastrada para esta operadora, tipo de plano e competência!";
}

namespace {

void ChecarIdades(const TnFaixaEtariaPlanoSaude& f) {
  if (f.idadeInicio < 0) throw EnField("IDADEINICIO", kMsgIdadeFaixaNegativa);
  if (f.idadeFim < 0) throw EnField("IDADEFIM", kMsgIdadeFaixaNegativa);
  if (f.idadeInicio > f.idadeFim) throw EnField("IDADEINICIO", kMsgFaixaEtariaInvertida);
}

void ChecarValores(const TnFaixaEtariaPlanoSaude& f) {
  const std::pair<const char*, const TnDecimal*> valores[] = {{"VALORTITULAR", &f.valorTitular},
                                                              {"VALOREMPTITULAR", &f.valorEmpTitular},
                                                              {"VALORDEPENDENTE", &f.valorDependente},
                                                              {"VALOREMPDEPENDENTE", &f.valorEmpDependente}};
  for (const auto& [campo, valor] : valores)
    if (*valor < TnDecimal()) throw EnField(campo, kMsgValorFaixaNegativo);
}

// The first saved bracket of the same table sharing an age with this one.
void ChecarSobreposicao(const TnFaixaEtariaPlanoSaude& f, TnDataSetState estado) {
  std::string sql =
      "SELECT D.IDADEINICIO, D.IDADEFIM FROM OPERTPPLANOSAUDEDET D WHERE D.CODIGOEMPRESA = :E "
      "AND D.CODIGOOUTEMPEMP = :O AND D.CODIGOTIPOPLANOSAUDE = :T AND D.COMPET = :C "
      "AND D.IDADEINICIO <= :ATE AND D.IDADEFIM >= :DE";
  TnParametros parametros{{"E", f.codigoEmpresa}, {"O", f.codigoOutEmpEmp}, {"T", f.codigoTipoPlanoSaude},
                          {"C", f.compet},        {"DE", f.idadeInicio},    {"ATE", f.idadeFim}};
  if (estado == TnDataSetState::dsEdit) {
    sql += " AND NOT (D.IDADEINICIO = :PROPRIOINICIO AND D.IDADEFIM = :PROPRIOFIM)";
    parametros.Adicionar("PROPRIOINICIO", f.idadeInicio);
    parametros.Adicionar("PROPRIOFIM", f.idadeFim);
  }
  sql += " ORDER BY D.IDADEINICIO";
  auto outra = TnContextoHost::Atual().Conexao().Abrir(sql, parametros, 1);
  if (outra->IsEmpty()) return;
  throw EnField("IDADEINICIO", MsgFaixaEtariaSobreposta(outra->Fields(0).ComoInteger(),
                                                        outra->Fields(1).ComoInteger()));
}

}  // namespace

void TnRuvUtilPlanoSaudeFaixaEtaria::ValidarDados(const TnFaixaEtariaPlanoSaude& faixa, TnDataSetState estado) const {
  ChecarIdades(faixa);
  ChecarValores(faixa);
  ChecarSobreposicao(faixa, estado);
}

}  // namespace payroll
