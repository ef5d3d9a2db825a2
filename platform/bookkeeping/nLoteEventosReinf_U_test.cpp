// The EFD-Reinf envelope: what it carries, that it validates against its
// communication layout, and what it refuses.
#include "nLoteEventosReinf_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nControleXMLeSocial_U.h"
#include "platform/framework/modules/nContextoHost_U.h"

namespace bookkeeping {
namespace nLoteEventosReinf_U_test {
using namespace fw;
namespace {

// An event as the envelope reads it: its id, its contributor and a
// signature element (the envelope does not look inside the event).
std::string EventoReinf(const std::string& id, const std::string& inscricao = "12345678", bool assinado = true) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/"
         "evtInfoContribuinte/v2_01_02\"><evtInfoContri" +
         (id.empty() ? std::string() : " id=\"" + id + "\"") +
         "><ideContri><tpInsc>1</tpInsc><nrInsc>" + inscricao + "</nrInsc></ideContri></evtInfoContri>" +
         (assinado ? "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignatureValue>AA==</SignatureValue>"
                     "</Signature>"
                   : "") +
         "</Reinf>";
}

std::string Id(int n) {
  std::string s = std::to_string(n);
  return "ID1123456780000002025010112000" + std::string(6 - s.size(), '0') + s;
}

TEST(LoteEventosReinf, EnvelopeValidoPeloLeiaute) {
  TnContextoHost contexto;
  const TnLoteEventosReinf lote = MontarLoteEventosReinf(contexto, 1, {EventoReinf(Id(1)), EventoReinf(Id(2))});
  EXPECT_EQ(lote.ids, (std::vector<std::string>{Id(1), Id(2)}));
  EXPECT_EQ(lote.contribuinte.numero, "12345678");
  EXPECT_NE(lote.xml.find("<evento Id=\"" + Id(2) + "\"><Reinf"), std::string::npos);
  EXPECT_NE(lote.xml.find(kNsEnvioLoteEventosReinf), std::string::npos);
  EXPECT_NO_THROW(ValidarXMLEvento(contexto, lote.xml));
}

TEST(LoteEventosReinf, Recusas) {
  TnContextoHost contexto;
  std::vector<std::string> muitos;
  for (int i = 1; i <= 51; ++i) muitos.push_back(EventoReinf(Id(i)));
  struct Caso {
    const char* nome;
    std::vector<std::string> eventos;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"vazio", {}, "O lote EFD-Reinf da empresa 1 não tem eventos."},
      {"51", muitos, "O lote EFD-Reinf da empresa 1 tem 51 eventos; o limite é 50."},
      {"sem id", {EventoReinf("")}, "O evento 1 do lote EFD-Reinf da empresa 1 (evtInfoContri) não tem Id."},
      {"sem assinatura", {EventoReinf(Id(1), "12345678", false)},
       "O evento 1 do lote EFD-Reinf da empresa 1 (Id ID1123456780000002025010112000000001) não está assinado."},
      {"Id duas vezes", {EventoReinf(Id(1)), EventoReinf(Id(1))},
       "O Id ID1123456780000002025010112000000001 aparece duas vezes no lote EFD-Reinf da empresa 1."},
      {"dois contribuintes", {EventoReinf(Id(1)), EventoReinf(Id(2), "87654321")},
       "O lote EFD-Reinf da empresa 1 mistura os contribuintes 12345678 e 87654321 (Id "
       "ID1123456780000002025010112000000002)."},
      {"não é evento", {"<x/>"}, "O evento 1 do lote EFD-Reinf da empresa 1 não é um evento da EFD-Reinf."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    try {
      MontarLoteEventosReinf(contexto, 1, c.eventos);
      ADD_FAILURE() << "aceito";
    } catch (const EnLoteEventos& e) {
      EXPECT_EQ(std::string(e.what()), c.mensagem);
    }
  }
}

}  // namespace
}  // namespace nLoteEventosReinf_U_test
}  // namespace bookkeeping
