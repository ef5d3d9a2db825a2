/*
 * Queues records for the portal and sends them as one batch. An offered item first asks
 * EstabSincronizavel for its establishment's row, which LerEstab loads and keeps, and the record
 * built from that row goes through Enfileirar. Sincronizar walks the queue, passes each reply to
 * the handler and leaves queue and row empty for the next batch.
 */
#include "nWSKivServicoDecorrenteSincronizaDados_U.h"

#include <algorithm>
#include <exception>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nLimparString_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

namespace {

// Null counts as 0, so an establishment whose STATUSSINCKIV was never filled in does not
// synchronise.
int InteiroDoEstabKiv(const fw::TnClientDataSet& ds, const char* coluna) {
  const auto& campo = ds.FieldByName(coluna);
  return campo.EhNulo() ? 0 : campo.ComoInteger();
}

// Empties the queue and the kept row when sending ends, however it ends.
class TnEsvaziarFilaKivAoSair {
 public:
  explicit TnEsvaziarFilaKivAoSair(std::function<void()> esvaziar) : esvaziar_(std::move(esvaziar)) {}
  ~TnEsvaziarFilaKivAoSair() { esvaziar_(); }
  TnEsvaziarFilaKivAoSair(const TnEsvaziarFilaKivAoSair&) = delete;
  TnEsvaziarFilaKivAoSair& operator=(const TnEsvaziarFilaKivAoSair&) = delete;

 private:
  std::function<void()> esvaziar_;
};

}  // namespace

std::string ChaveKivFuncionario(int contrato, const std::string& nome) {
  std::string nomeChave = fw::EmMaiusculas(fw::LimparString(nome, true, false, false));
  std::replace(nomeChave.begin(), nomeChave.end(), ' ', '_');
  return std::to_string(contrato) + "_" + nomeChave;
}

TnDadosEnvio DadosEnvioFuncionarioKiv(const char* tipo, const TnCdsEstabMap& estab, int contrato,
                                      const std::string& nome, fw::TnData referencia, fw::TnData pagamento) {
  return {.Tipo = tipo,
          .CodigoEmpresa = estab.CodigoEmpresa,
          .CodigoEstab = 0,
          .InscrFederal = estab.InscrFederal,
          .Chave = ChaveKivFuncionario(contrato, nome),
          .DataReferencia = referencia,
          .DataPagamento = pagamento,
          .Indicador = false};
}

TnFilaKivServicoDecorrente::TnFilaKivServicoDecorrente() = default;
// Defined here, where TnClientDataSet is complete: the header only forward-declares it, and the
// unique_ptr needs the full type to destroy it.
TnFilaKivServicoDecorrente::~TnFilaKivServicoDecorrente() { fw::DestruirSQL(cdsEstab_); }

void TnFilaKivServicoDecorrente::LerEstab(int empresa, int estab) {
  const fw::TnParametros valores{{"CODIGOEMPRESA", empresa}, {"CODIGOESTAB", estab}};
  if (!cdsEstab_)
    cdsEstab_ = fw::ExecutarSQL(kSqlEstabSincronizacaoKiv, valores);
  else
    fw::RefreshSQL(*cdsEstab_, valores);
  // Cleared before the empty test: otherwise a missing row would leave the previous
  // establishment's status in force and let the item through.
  estab_ = {};
  if (cdsEstab_->IsEmpty()) return;
  const fw::TnClientDataSet& ds = *cdsEstab_;
  estab_.CodigoEmpresa = InteiroDoEstabKiv(ds, "CODIGOEMPRESA");
  estab_.CodigoEstab = InteiroDoEstabKiv(ds, "CODIGOESTAB");
  estab_.StatusSincKiv = InteiroDoEstabKiv(ds, "STATUSSINCKIV");
  estab_.CodigoTabFeriado = InteiroDoEstabKiv(ds, "CODIGOTABFERIADO");
  const auto& inscricao = ds.FieldByName("INSCRFEDERAL");
  estab_.InscrFederal = inscricao.EhNulo() ? std::string() : inscricao.ComoString();
}

// A missing row reads as company and establishment 0, so it is read again
// at every item.
const TnCdsEstabMap* TnFilaKivServicoDecorrente::EstabSincronizavel(int empresa, int estab) {
  if (!cdsEstab_ || estab_.CodigoEmpresa != empresa || estab_.CodigoEstab != estab) LerEstab(empresa, estab);
  // The pointer is to the kept row itself, so its contents hold until the next read or the end of
  // Sincronizar.
  return estab_.StatusSincKiv != 0 ? &estab_ : nullptr;
}

void TnFilaKivServicoDecorrente::Enfileirar(TnDadosEnvio dados, const TnComparadorDadosEnvio& comparador) {
  const auto igual = [&](const TnDadosEnvio& outro) { return comparador ? comparador(outro, dados) : outro == dados; };
  if (std::none_of(dados_.begin(), dados_.end(), igual)) dados_.push_back(std::move(dados));
}

void TnFilaKivServicoDecorrente::Sincronizar(const payroll::TnTratarRetornoKiv& tratar) {
  // Set up before the client is fetched, so that a failure there empties the queue as well.
  const TnEsvaziarFilaKivAoSair esvaziar([this] {
    estab_ = {};
    dados_.clear();
  });
  auto cliente = ClienteKivAtual();
  // Walks the queue in place, so the handler must not add to or clear this batch while it runs.
  for (const auto& dados : dados_) {
    TnRetornoKiv retorno;
    try {
      retorno = cliente->Enviar(dados);
    } catch (const std::exception& erro) {
      retorno = {erro.what(), false, {}};
    }
    // Outside the try: an exception from the handler is not taken for a failed send, but ends the
    // loop with the remaining records unsent.
    if (tratar) tratar(retorno.retorno, retorno.sucesso, retorno.mensagens);
  }
}

}  // namespace corvane
