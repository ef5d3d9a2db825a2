#include "nUnidadeModulo_U.h"

#include "platform/framework/sql/nSQLNomeado_U.h"

namespace fw {

void TnUnidadeModulo::Inicializar() const {
  for (const TnSQLDaUnidade& s : opcoes_.sqls) RegistrarSQL(s.nome, s.texto);
  for (const auto& c : classes_) nRegisterClass(*c);
  if (opcoes_.aoIniciar) opcoes_.aoIniciar();
}

void TnUnidadeModulo::Finalizar() const {
  if (opcoes_.aoFinalizar) opcoes_.aoFinalizar();
  for (auto c = classes_.rbegin(); c != classes_.rend(); ++c) nUnRegisterClass(**c);
  for (auto s = opcoes_.sqls.rbegin(); s != opcoes_.sqls.rend(); ++s) RemoverSQL(s->nome);
}

}  // namespace fw
