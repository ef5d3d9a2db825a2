// The on-demand scheduling of the demo company's restricted production:
// due on-demand transactions, the predecessors of the scheduled kinds, and
// EFD-Reinf only when the configuration admits it.
#include "nAgendarTransacoesSobDemanda_U.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/testsupport/nTransacaoTeste_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace ostrel {
namespace nAgendarTransacoesSobDemanda_U_test {

using namespace fw;
namespace {

TnDataHora DaquiADias(int dias) { return TnDataHora(TnData::Hoje().SomarDias(dias), 12 * 3600000); }

class AgendarSobDemandaTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"ESOCIALTRANSACAO"});
    bookkeeping::eSocialRuv(Contexto()).Recarregar();
  }
  // An on-demand (1) or scheduled (0) transaction, first sent at the moment given.
  void Transacao(std::int64_t codigo, const char* evento, int status, std::optional<TnDataHora> envio = {}) {
    bookkeeping::teste::InserirTransacao(Contexto().Conexao(), 1, codigo, evento, status);
    if (envio)
      ExecutarSQLDireto("UPDATE ESOCIALTRANSACAO SET DATAINICIALENVIO = :D WHERE CODIGOESOCIALTRANSACAO = :C",
                        {{"D", *envio}, {"C", TnValor(codigo)}});
  }
  void Rodar(int escrituracao) {
    TnAgendarTransacoesSobDemanda passo;
    passo.SetCodigoEmpresa(1);
    passo.SetEscrituracao(escrituracao);
    passo.SetTipoAmbiente(bookkeeping::TnAmbienteTransacao::amProducaoRestrita);
    passo.Processar();
  }
  std::string Status() {
    return Linhas("SELECT CODIGOESOCIALTRANSACAO, STATUS FROM ESOCIALTRANSACAO ORDER BY CODIGOESOCIALTRANSACAO");
  }
};

TEST_P(AgendarSobDemandaTeste, VencidasEPredecessoras) {
  const TnDataHora amanha = DaquiADias(1);
  Transacao(1, "S-1005", 1, amanha);                                // tomorrow
  Transacao(2, "S-2200", 1);                                        // at once
  Transacao(3, "S-1010", 1, DaquiADias(-1));     // due yesterday
  Rodar(kEscrituracaoESocial);
  // S-2200 and S-1010 scheduled in pass 1 pull S-1005 (a predecessor of S-2200) in pass 2.
  EXPECT_EQ(Status(), "1,0;2,0;3,0;");
}

TEST_P(AgendarSobDemandaTeste, SemAgendadaNadaPuxa) {
  Transacao(1, "S-1005", 1, DaquiADias(1));
  Transacao(2, "S-2200", 4);
  Rodar(kEscrituracaoESocial);
  EXPECT_EQ(Status(), "1,1;2,4;");
  // A scheduled kind naming it as a predecessor pulls it whatever its date.
  Transacao(3, "S-1020", 0);
  Rodar(kEscrituracaoESocial);
  EXPECT_EQ(Status(), "1,0;2,4;3,0;");
}

TEST_P(AgendarSobDemandaTeste, ReinfSoQuandoAConfiguracaoAdmite) {
  Transacao(1, "R-2010", 1);
  Transacao(2, "S-2200", 1);
  ExecutarSQLDireto("UPDATE ESOCIALCFG SET AGENDARSOBDEMANDAREINF = '0' WHERE CODIGOEMPRESA = 1");
  Rodar(kEscrituracaoReinf);
  EXPECT_EQ(Status(), "1,1;2,1;");
  ExecutarSQLDireto("UPDATE ESOCIALCFG SET AGENDARSOBDEMANDAREINF = '1' WHERE CODIGOEMPRESA = 1");
  Rodar(kEscrituracaoReinf);
  EXPECT_EQ(Status(), "1,0;2,1;");
}

TAVIREL_NOS_DOIS_MOTORES(AgendarSobDemandaTeste);

}  // namespace
}  // namespace nAgendarTransacoesSobDemanda_U_test
}  // namespace ostrel
