#pragma once
// The transmission service's state as the eSocial work area shows and
// switches it. With the system's transmission monitor in use
// (OPCAOSISTEMA.USARMONITORTRANSMISSAOEVENTO) the service runs while its
// configuration row is on (ESOCIALCFGSERVICO.ATIVO = '1'); otherwise while
// some service instance of the machines (INSTANCIASERVICOESOCIALREINF) is not
// paused. Pausing and continuing write every row of the one table in use, in
// transaction 1; a failure is rolled back and raised with its message. Who
// may switch it is the user right the payroll's rights catalogue names.
#include <string>

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace ostrel {

inline constexpr const char* kDireitoPausarContinuarServico =
    "DireitoRuvUsuarioPodePararContinuarInstanciaServicoeSocialReinf";
inline constexpr const char* kMsgFalhaStatusServico = "Falha ao atualizar o status do serviço. Erro: \r\n";

// PausarContinuar's operations, and the instances' STATUSSERVICOESCRITURACAO.
enum : int { kServicoContinuar = 1, kServicoPausar = 2 };

// ESOCIALCFGSERVICO.ATIVO is on (some row).
bool ControlarStatusMonitorCampoPlayPause(fw::TnDMConexao& conexao);
// 1 when an instance not paused exists, else 2.
int ControlarStatusCampoPlayPause(fw::TnDMConexao& conexao);
// Running, by the table the system option chooses.
bool ServicoEmExecucao(fw::TnDMConexao& conexao, bool usarMonitor);

// The statements of the write: the monitor's own, or every instance's status
// (the operation as an integer literal).
std::string SqlStatusServico(bool usarMonitor, int operacao);
// Writes the operation in transaction 1; on any error rolls back and throws
// std::runtime_error(kMsgFalhaStatusServico + message).
void GravarStatusServico(fw::TnDMConexao& conexao, bool usarMonitor, int operacao);

// The current user holds the right (any grant that reads; every right is
// held until the host installs users).
bool UsuarioPodePausarContinuar();

}  // namespace ostrel
