#pragma once
// What the collective notice and the collective termination say alike.

namespace corvane {

inline constexpr const char* kMsgFuncionarioJaLancado = "Funcionário já Lançado";
inline constexpr const char* kMsgNenhumaNotificacao = "Nenhuma notificação encontrada.";
inline constexpr const char* kRelatorioNotificacao = "nPellRRNotificacao";

}  // namespace corvane
