#include "nCodigoLivre_U.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "nErroBanco_U.h"

namespace fw {

std::int64_t InserirComCodigoLivre(const TnInsercaoComCodigo& insercao) {
  std::int64_t codigo = insercao.codigo;
  for (int tentativa = 0;; ++tentativa) {
    try {
      insercao.inserir(codigo);
      return codigo;
    } catch (const std::exception& e) {
      if (ErroBanco(e) != ebChaveDuplicada) throw;
      if (tentativa >= insercao.novasTentativas) throw std::runtime_error(insercao.mensagemSemCodigo);
    }
    if (insercao.pausa.count() > 0) std::this_thread::sleep_for(insercao.pausa);
    codigo = std::max(insercao.proximoCodigo(), codigo + 1);
  }
}

}  // namespace fw
