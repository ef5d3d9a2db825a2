#!/usr/bin/env python3
"""Writes the sample event files of the demo company (employer root 12345678),
one event per file, each signed with a test certificate made on the spot
(xmlsec1, openssl). Run from this folder; every file must then validate
against its S-1.3 layout (xmllint --schema)."""
import os
import subprocess
import tempfile

NS = "http://www.esocial.gov.br/schema/evt/{}/v_S_01_03_00"
EMPREGADOR = "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>{}</nrInsc></ideEmpregador>"
ASSINATURA = (
    '<Signature xmlns="http://www.w3.org/2000/09/xmldsig#"><SignedInfo>'
    '<CanonicalizationMethod Algorithm="http://www.w3.org/TR/2001/REC-xml-c14n-20010315"/>'
    '<SignatureMethod Algorithm="http://www.w3.org/2001/04/xmldsig-more#rsa-sha256"/>'
    '<Reference URI="#{id}"><Transforms>'
    '<Transform Algorithm="http://www.w3.org/2000/09/xmldsig#enveloped-signature"/>'
    '<Transform Algorithm="http://www.w3.org/TR/2001/REC-xml-c14n-20010315"/></Transforms>'
    '<DigestMethod Algorithm="http://www.w3.org/2001/04/xmlenc#sha256"/><DigestValue/></Reference>'
    '</SignedInfo><SignatureValue/><KeyInfo><X509Data/></KeyInfo></Signature>')


def id_evento(seq):
    return "ID1123456780000002025010110000%06d" % seq


def evento(elemento, seq, corpo, empregador="12345678", ide="<indRetif>1</indRetif>"):
    ident = id_evento(seq)
    ide_evento = "<ideEvento>{}<tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>".format(ide)
    return ident, ('<?xml version="1.0" encoding="UTF-8"?>\n<eSocial xmlns="{ns}"><{e} Id="{id}">{ide}{emp}{corpo}'
                   '</{e}>{sig}</eSocial>\n').format(ns=NS.format(elemento), e=elemento, id=ident, ide=ide_evento,
                                                    emp=EMPREGADOR.format(empregador), corpo=corpo,
                                                    sig=ASSINATURA.format(id=ident))


def admissao(cpf, nome, data, matricula, extra_trab=""):
    return ("<trabalhador><cpfTrab>{cpf}</cpfTrab><nmTrab>{nome}</nmTrab><sexo>M</sexo><racaCor>1</racaCor>"
            "<estCiv>1</estCiv><grauInstr>07</grauInstr><nascimento><dtNascto>1990-05-10</dtNascto>"
            "<paisNascto>105</paisNascto><paisNac>105</paisNac></nascimento>{extra}</trabalhador>"
            "<vinculo><matricula>{mat}</matricula><tpRegTrab>1</tpRegTrab><tpRegPrev>1</tpRegPrev><cadIni>N</cadIni>"
            "<infoRegimeTrab><infoCeletista><dtAdm>{data}</dtAdm><tpAdmissao>1</tpAdmissao><indAdmissao>1</indAdmissao>"
            "<tpRegJor>1</tpRegJor><natAtividade>1</natAtividade><cnpjSindCategProf>11222333000181</cnpjSindCategProf>"
            "</infoCeletista></infoRegimeTrab><infoContrato><nmCargo>Auxiliar Administrativo</nmCargo>"
            "<CBOCargo>411010</CBOCargo><codCateg>101</codCateg><remuneracao><vrSalFx>2500.00</vrSalFx>"
            "<undSalFixo>5</undSalFixo></remuneracao><duracao><tpContr>1</tpContr></duracao>"
            "<horContratual><qtdHrsSem>44</qtdHrsSem><tpJornada>2</tpJornada><tmpParc>0</tmpParc>"
            "<horNoturno>N</horNoturno><dscJorn>Segunda a sexta, 8h as 17h48</dscJorn></horContratual>"
            "</infoContrato></vinculo>").format(cpf=cpf, nome=nome, data=data, mat=matricula, extra=extra_trab)


DEPENDENTES = ("<dependente><tpDep>01</tpDep><nmDep>Juliana Pereira</nmDep><dtNascto>1991-02-03</dtNascto>"
               "<cpfDep>11144477735</cpfDep><sexoDep>F</sexoDep><depIRRF>S</depIRRF><depSF>N</depSF></dependente>"
               "<dependente><tpDep>09</tpDep><nmDep>Antonio Pereira</nmDep><dtNascto>1960-07-21</dtNascto>"
               "<depIRRF>N</depIRRF><depSF>N</depSF></dependente>")

AMOSTRAS = {
    "S2200_52998224725_20250106.xml": ("evtAdmissao", 1, admissao("52998224725", "Marcos Pereira", "2025-01-06",
                                                                   "M0101", DEPENDENTES)),
    "S2200_52998224725_20250701.xml": ("evtAdmissao", 2, admissao("52998224725", "Marcos Pereira", "2025-07-01",
                                                                   "M0102")),
}


def assinar(texto, elemento, chave, certificado):
    with tempfile.NamedTemporaryFile("w", suffix=".xml", delete=False) as t:
        t.write(texto)
    try:
        return subprocess.run(["xmlsec1", "--sign", "--privkey-pem", chave + "," + certificado, "--id-attr:Id",
                               elemento, t.name], check=True, capture_output=True, text=True).stdout
    finally:
        os.unlink(t.name)


def main():
    with tempfile.TemporaryDirectory() as pasta:
        chave, cert = os.path.join(pasta, "key.pem"), os.path.join(pasta, "cert.pem")
        subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", chave, "-out", cert,
                        "-days", "3650", "-subj", "/CN=EMPRESA DEMO:12345678000199"], check=True, capture_output=True)
        for nome, (elemento, seq, corpo) in AMOSTRAS.items():
            _, texto = evento(elemento, seq, corpo)
            with open(nome, "w") as f:
                f.write(assinar(texto, elemento, chave, cert))


if __name__ == "__main__":
    main()
