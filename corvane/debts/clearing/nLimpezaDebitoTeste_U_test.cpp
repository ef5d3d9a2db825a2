#include "nLimpezaDebitoTeste_U.h"

#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane::teste {

using namespace fw;
using namespace report;
using namespace fw::teste;

void TnTesteLimpeza::SetUp() {
  TnTesteModulo::SetUp();
  if (IsSkipped()) return;
  ocorrencias_ = std::make_shared<TnOcorrenciasAnotadas>();
  InstalarServicoOcorrencias(ocorrencias_);
  Esvaziar({"DEBITOGPS", "CREDITOGPS", "CREDITOINDEVGPS", "DEBITOFGTS", "DEBITOFGTSFUNC", "CREDITOFGTS",
            "DEBITOSINDICAL", "CREDITOSINDICAL", "CREDITOINDEVSINDICAL", "INSSCOMP", "INSSCOMPDET", "INSSCOMPCRUZADA",
            "PROTOCOLO", "PROTOCOLOITEM", "IMPOSTOCALCULO"});
}

void TnTesteLimpeza::TearDown() {
  InstalarServicoOcorrencias(nullptr);
  TnTesteModulo::TearDown();
}

TnDMPowerParam& TnTesteLimpeza::Processo(const char* classe) {
  auto& p = dynamic_cast<TnDMPowerParam&>(InstanciasDM(Contexto()).CriarDMNovo(classe));
  p.SetMsgTreeLista(&arvore_);
  return p;
}

std::string TnTesteLimpeza::Rodar(TnDMPowerParam& p, const std::vector<std::pair<const char*, std::string>>& valores) {
  try {
    for (const auto& [alias, texto] : valores) p.DefinirParametro(alias, texto);
    p.ExecutarProcesso();
  } catch (const EnParam& e) {
    return e.Alias() + ": " + e.what();
  } catch (const std::exception& e) {
    return e.what();
  }
  return {};
}

void TnTesteLimpeza::DebitoGPS(std::int64_t chave, const char* lancto, std::map<std::string, TnValor> mais) {
  std::map<std::string, TnValor> c{{"CHAVEDEBITOGPS", chave},
                                   {"CODIGOEMPRESA", 1},
                                   {"CODIGOESTAB", 1},
                                   {"TIPOGPS", 1},
                                   {"CODIGOIMPOSTO", 2100},
                                   {"VARIACAOIMPOSTO", 1},
                                   {"DATALCTOCTR", Data(lancto)},
                                   {"DATAFINAL", Data(lancto).FimDoMes()},
                                   {"DATAVENCIMENTO", Data(lancto).FimDoMes().SomarDias(20)},
                                   {"VALORDEBITO", Dec("100.00")},
                                   {"VALORINDEVIDO", Dec("0")},
                                   {"FORMADEBITO", 0},
                                   {"SITUACAODEBITO", 1},
                                   {"FORMAPAGAMENTO", 1},
                                   {"CHAVEORIGEM", std::string("RUV-GPS(EMP)")}};
  for (auto& [k, v] : mais) c[k] = v;
  Semear("DEBITOGPS", c);
}

void TnTesteLimpeza::Imposto(int codigo, int variacao, const char* grupo) {
  ExecutarSQLDireto(Conexao(), "DELETE FROM IMPOSTO WHERE CODIGOIMPOSTO = :C AND VARIACAOIMPOSTO = :V",
                    {{"C", codigo}, {"V", variacao}});
  Semear("IMPOSTO", {{"CODIGOIMPOSTO", codigo},
                     {"VARIACAOIMPOSTO", variacao},
                     {"CODIGOGRUPOIMPOSTO", std::string(grupo)}});
}

}  // namespace corvane::teste
