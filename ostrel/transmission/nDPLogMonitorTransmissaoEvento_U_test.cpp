#include "nDPLogMonitorTransmissaoEvento_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/report/npqPowerParam_U.h"
#include "nUtilitariosTransmissaoEventos_U.h"

namespace ostrel {
namespace nDPLogMonitorTransmissaoEvento_U_test {

using namespace fw;
namespace {

class LogMonitorTeste : public teste::TnTesteModulo {
 protected:
  void SetUp() override {
    teste::TnTesteModulo::SetUp();
    Esvaziar({"LOGMONITORTRANSMISSAOEVENTO"});
  }
  void Log(int empresa, int escrituracao, int utilitario, int status) {
    Semear("LOGMONITORTRANSMISSAOEVENTO", {{"CODIGOEMPRESA", TnValor(empresa)},
                                           {"ESCRITURACAO", TnValor(escrituracao)},
                                           {"CODIGOUTILITARIO", TnValor(utilitario)},
                                           {"STATUS", TnValor(status)},
                                           {"MENSAGEM", TnValor(std::string("linha"))}});
  }
  TnDPLogMonitorTransmissaoEvento& Visor() {
    return Abrir<TnDPLogMonitorTransmissaoEvento>("TnDPLogMonitorTransmissaoEvento");
  }
  static std::string Cartoes(TnDPLogMonitorTransmissaoEvento& v) {
    std::string r;
    for (const char* c : {"Executando", "Sucesso", "Erros", "Aguardando", "Aviso"})
      r += std::string(c) + "=" + v.Cartoes().Valor(c) + " ";
    return r;
  }
};

// The panel's filter in its order: statuses (unless all), companies,
// bookkeeping (unless all), steps; nothing for the all-empty panel.
TEST_P(LogMonitorTeste, FiltroDoPainel) {
  struct Caso {
    const char* status;
    const char* empresas;
    const char* escrituracao;
    const char* utilitarios;
    const char* filtro;
  };
  const Caso casos[] = {
      {"-1", "", "0", "", ""},
      {"", "", "0", "", ""},
      {"3", "", "0", "", "WHERE (LOG.STATUS = 3)"},
      {"-1;3", "", "0", "", ""},
      {"0;4", "1;2", "1", "7;8",
       "WHERE (LOG.STATUS IN (0, 4)) and (LOG.CODIGOEMPRESA IN (1, 2)) and (LOG.ESCRITURACAO = 1) and "
       "(LOG.CODIGOUTILITARIO IN (7, 8))"},
      {"-1", "", "2", "", "WHERE (LOG.ESCRITURACAO = 2)"},
  };
  TnDPLogMonitorTransmissaoEvento& v = Visor();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.filtro);
    v.SetControlValues("pStatus", c.status);
    v.SetControlValues("pCodigoEmpresa", c.empresas);
    v.SetControlValues("pEscrituracao", c.escrituracao);
    v.SetControlValues("pUtilitarios", c.utilitarios);
    EXPECT_EQ(FiltroLogMonitor(v.Params()), c.filtro);
    std::string sql = TnSqlLogMonitorTransmissaoEventos::PegarSqlLogMonitor();
    sql.replace(sql.find("%s"), 2, c.filtro);
    EXPECT_NO_THROW(Conexao().Abrir(sql));
  }
}

// Each row counts on its status's card; a card's click reads the log again
// (rows that arrived since count) and leaves only its status in the grid.
TEST_P(LogMonitorTeste, CartoesContamEClicarRelê) {
  Log(1, 1, 6, 2);
  Log(1, 1, 7, 3);
  Log(2, 1, 8, 1);
  TnDPLogMonitorTransmissaoEvento& v = Visor();
  v.SetControlValues("pStatus", "-1");
  v.SetControlValues("pEscrituracao", "0");
  v.Executar();
  EXPECT_EQ(Cartoes(v), "Executando=1 Sucesso=1 Erros=1 Aguardando=0 Aviso=0 ");
  EXPECT_EQ(v.Grade().RecordCount(), 3);
  Log(2, 1, 7, 3);
  v.ActionErrosExecute();
  EXPECT_EQ(Cartoes(v), "Executando=1 Sucesso=1 Erros=2 Aguardando=0 Aviso=0 ");
  EXPECT_EQ(v.Grade().RecordCount(), 2);
  for (v.Grade().First(); !v.Grade().Eof(); v.Grade().Next()) {
    EXPECT_EQ(v.Grade().FieldByName("STATUS").ComoInteger(), 3);
    EXPECT_FALSE(v.Grade().FieldByName("NOMEUTILITARIO").ComoString().empty());
  }
}

// "Log Detalhado" opens the detail-log registry and frees it after.
TEST_P(LogMonitorTeste, LogDetalhadoAbreEFecha) {
  TnDPLogMonitorTransmissaoEvento& v = Visor();
  const auto antes = InstanciasAbertas().size();
  v.ActionLogDetalheExecute();
  EXPECT_EQ(InstanciasAbertas().size(), antes);
}

// The dictionary names the steps and statuses as the monitor does.
TEST_P(LogMonitorTeste, DicionarioNomeiaPassosEStatus) {
  const TnEntradaDef* passos = TnDicionario::Instancia()->EncontrarEntrada("CODIGOUTILITARIOMONITOREVENTO");
  ASSERT_NE(passos, nullptr);
  for (int codigo = 0; codigo <= 9; ++codigo)
    EXPECT_EQ(passos->nomesValores.LegendaDoValor(std::to_string(codigo)).value_or(""), TextoUtilitario(UtilitarioDeCodigo(codigo)));
  const TnEntradaDef* status = TnDicionario::Instancia()->EncontrarEntrada("STATUSMONITOREVENTOS");
  ASSERT_NE(status, nullptr);
  const char* nomes[] = {"Aguardando", "Executando", "Sucesso", "Erros", "Aviso"};
  for (int s = 0; s <= 4; ++s) EXPECT_EQ(status->nomesValores.LegendaDoValor(std::to_string(s)).value_or(""), nomes[s]);
}

TAVIREL_NOS_DOIS_MOTORES(LogMonitorTeste);

}  // namespace
}  // namespace nDPLogMonitorTransmissaoEvento_U_test
}  // namespace ostrel
