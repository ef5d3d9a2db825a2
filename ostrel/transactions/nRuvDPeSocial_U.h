#pragma once
// The eSocial test-environment utilities: resetting the government test
// base, moving companies and their transactions to the test environment,
// running the transmission steps by hand and preparing a company for tests.
// The person picks an operation; its output goes line by line into the memo.
#include <string>
#include <vector>

#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace fw {
class TnDMConexao;
}

namespace ostrel {

class TnRuvDPeSocial : public report::TnDMPowerParam {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando);

  void CriarParametros() override;
  void ValidarDado() override;
  void AntesExecutareAbrirTransacao() override;
  void Executar() override;

  // The memo's text (the output of the last run).
  std::string Saida() const;

 private:
  void Linha(const std::string& texto);
  std::vector<int> Empresas() const;
  bool EmpresaPodeTrabalhar(int empresa) const;

  void ZerarBaseTestes();
  void ProcessarPreDados();
  void TestarSQLEventos();
  void ProcessarRetornoManual();
  void TestarCursoresEventos();
  void DiagnosticarRotinasGPS();
  void ExecutarEventosAutomaticos();
  void LimparTransacoesProducao();
  void CriarEstruturaHistorico();
  void PrepararAmbienteTestes();

  int operacao_ = 0;
  std::string evento_;
  int codigoEmpresa_ = 0;
  std::string empresas_;
  std::string pasta_;
  bool excluirTransExist_ = false;
  int escrituracaoOuMonitor_ = 0;
  bool confirmado_ = false;
};

// The monitor of the transmission service on or off: the system option
// (OPCAOSISTEMA.USARMONITORTRANSMISSAOEVENTO) and the service switch
// (ESOCIALCFGSERVICO.ATIVO) together, in the caller's transaction.
void LigarMonitorTransmissao(fw::TnDMConexao& conexao, bool ligado);

}  // namespace ostrel

namespace nRuvDPeSocial_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPeSocial_U
